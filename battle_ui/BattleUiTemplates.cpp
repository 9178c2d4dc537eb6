/*
 * Builds the HUD's templates as recipes: functions that create a widget tree under a given parent
 * and return its root. The first five make complete elements, each with the component that drives
 * it already pointing at its labels and images. The last three wrap an existing template: they
 * instantiate it, add to the object it made and keep its name. Nothing is created in a scene until
 * a template is instantiated, and captured templates are shared by the instances made from them.
 */
#include "battle_ui/BattleUiTemplates.h"

#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/ChestIndicatorView.h"
#include "battle_ui/FloatingCombatText.h"
#include "battle_ui/NpcIndicator.h"
#include "battle_ui/PlayerBarsIndicator.h"
#include "battle_ui/PlayerTextIndicator.h"
#include "battle_ui/PlayerUi.h"
#include "battle_ui/RuneIndicatorView.h"
#include "battle_ui/SummaryRow.h"
#include "battle_ui/UiKit.h"
#include "battle_ui/UserMarker.h"
#include "combat/ChestIndicator.h"
#include "combat/RuneIndicator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

using L = BattleUiLook;
// Serves both as the centre anchor of widgets and as the centre anchor of the rects added to
// pickup indicators.
const Vec2 kCentre{0.5f};

std::shared_ptr<const Template> Recipe(const char* name, RecipeTemplate::Recipe recipe) {
    return std::make_shared<RecipeTemplate>(name, std::move(recipe));
}

// A label readable over any floor: its glyphs ringed with a dark outline.
Text* Outlined(Text* label, float width, const Color& outline = L::kOutline) {
    label->outlineColor = outline;
    label->outlineWidth = width;
    return label;
}

// A filled bar: a dark back with the fill inside its border.
Image* Bar(Engine& e, GameObject* root, const Color& fillColor) {
    UiKit::Picture(root, L::kBarBack);
    Image* fill =
        UiKit::Picture(UiKit::Fill(e, &root->transform(), "Fill", L::kBarBorder), fillColor);
    // Filled from the left, so a falling fillAmount pulls the right end in and the left end stays
    // put.
    Image::MakeFilled(*fill, FillMethod::Horizontal, FillOrigin::Left);
    return fill;
}

}  // namespace

std::shared_ptr<const Template> BattleUiTemplates::PlayerBars() {
    return Recipe("PlayerBars", [](Engine& e, Transform* parent) {
        GameObject* root = UiKit::Widget(e, parent, "PlayerBars", kCentre, Vec2{0}, L::kBarSize);
        auto* bars = root->AddComponent<PlayerBarsIndicator>();
        // The fill starts in the enemy colour; both colours are also handed to the component, so
        // it has the user's one at hand.
        bars->health = Bar(e, root, L::kEnemyBar);
        bars->userColor = L::kUserBar;
        bars->enemyColor = L::kEnemyBar;
        return root;
    });
}

std::shared_ptr<const Template> BattleUiTemplates::PlayerTexts() {
    return Recipe("PlayerTexts", [](Engine& e, Transform* parent) {
        GameObject* root = UiKit::Widget(e, parent, "PlayerTexts", kCentre, Vec2{0}, L::kBarSize);
        auto* texts = root->AddComponent<PlayerTextIndicator>();
        // Heights are centres measured from the bar's centre. The bar reaches 13 up, the name box
        // (34 high, centred at 34) spans 17 to 51 and the marker (46 high, centred at 80) spans 57
        // to 103, so the three stack without touching. Changing one size or offset means checking
        // its neighbours.
        GameObject* nick = UiKit::Widget(e, &root->transform(), "Nick", kCentre,
                                         Vec2{0, L::kNickOffset}, Vec2{320, 34});
        texts->nick =
            Outlined(UiKit::Label(nick, {}, L::kNickSize, L::kLabelColor), L::kLabelOutline);
        // The root has the bar's size and this label fills it, so the number lies across the bar
        // when both roots share a position. The smaller glyphs get a thinner outline, 2.5 * 0.8 =
        // 2 units.
        texts->currentHealth = Outlined(UiKit::Label(UiKit::Fill(e, &root->transform(), "Health"),
                                                     {}, L::kHealthSize, L::kLabelColor),
                                        L::kLabelOutline * 0.8f);
        // Shown over the user's own name only (PlayerUi::Setup).
        GameObject* marker = UiKit::Widget(e, &root->transform(), "UserMarker", kCentre,
                                           Vec2{0, L::kMarkerOffset}, L::kMarkerSize);
        texts->userMarker =
            UiKit::Picture(marker, L::kMarkerColor, std::string(BattleUiSprites::kMarker));
        marker->AddComponent<UserMarker>();
        marker->SetActive(false);
        return root;
    });
}

std::shared_ptr<const Template> BattleUiTemplates::FloatingNumber() {
    return Recipe("FloatingNumber", [](Engine& e, Transform* parent) {
        GameObject* root =
            UiKit::Widget(e, parent, "FloatingNumber", kCentre, Vec2{0, 40}, Vec2{240, 70});
        // The component and its label share the root, so when the number destroys its own object
        // the text goes with it. The label's colour matters too: SetDamage leaves it in place for
        // hits that are not on the user.
        auto* number = root->AddComponent<FloatingCombatText>();
        number->textMesh =
            Outlined(UiKit::Label(root, {}, L::kNumberSize, L::kNumberColor), L::kNumberOutline);
        return root;
    });
}

std::shared_ptr<const Template> BattleUiTemplates::NpcLabel() {
    return Recipe("NpcLabel", [](Engine& e, Transform* parent) {
        GameObject* root = UiKit::Widget(e, parent, "NpcLabel", kCentre, Vec2{0}, Vec2{360, 44});
        root->AddComponent<NpcIndicator>()->nick = Outlined(
            UiKit::Label(root, {}, L::kVendorLabelSize, L::kVendorLabelColor), L::kLabelOutline);
        return root;
    });
}

std::shared_ptr<const Template> BattleUiTemplates::FeedRow() {
    return Recipe("SummaryRow", [](Engine& e, Transform* parent) {
        const Vec2 size = L::kFeedRowSize;
        GameObject* root = UiKit::Widget(e, parent, "SummaryRow", Vec2{1, 1}, Vec2{0}, size);
        auto* rt = root->GetComponent<RectTransform>();
        // With the pivot in the top-right corner, like the anchor, the row's position is the
        // offset of that corner, and the row extends left and down from it.
        rt->pivot = Vec2{1, 1};
        UiKit::Picture(root, L::kFeedBack);
        auto* row = root->AddComponent<SummaryRow>();
        // With a 560 x 46 row this is (560 - 46) / 2 = 257. Each name box is 249 wide and centred
        // 128.5 from its end of the row, so the names span 4 to 253 and 307 to 556, and the
        // 38-unit skull between them spans 261 to 299. The left name is aligned right and the
        // right one left, so both sit against the skull whatever their length.
        const float side = (size.x - size.y) * 0.5f;  // each name's share beside the skull
        GameObject* who = UiKit::Widget(e, &root->transform(), "Who", Vec2{0, 0.5f},
                                        Vec2{side * 0.5f, 0}, Vec2{side - 8, size.y});
        // SummaryRow picks each name's outline to stand out from its colour.
        row->whoText = Outlined(
            UiKit::Label(who, {}, L::kFeedTextSize, L::kLabelColor, TextAnchor::MiddleRight),
            L::kLabelOutline);
        row->skullImg = UiKit::Picture(
            UiKit::Widget(e, &root->transform(), "Skull", kCentre, Vec2{0}, Vec2{size.y - 8}),
            L::kLabelColor, "Icons/Skull");
        GameObject* whom = UiKit::Widget(e, &root->transform(), "Whom", Vec2{1, 0.5f},
                                         Vec2{-side * 0.5f, 0}, Vec2{side - 8, size.y});
        row->whomText = Outlined(
            UiKit::Label(whom, {}, L::kFeedTextSize, L::kLabelColor, TextAnchor::MiddleLeft),
            L::kLabelOutline);
        return root;
    });
}

std::shared_ptr<const Template> BattleUiTemplates::WithPlayerUi(
    std::shared_ptr<const Template> combatant) {
    // Made once per wrapped template and captured by value, so the combatants built from it share
    // these three instead of each making its own.
    auto bars = PlayerBars();
    auto texts = PlayerTexts();
    auto number = FloatingNumber();
    return std::make_shared<RecipeTemplate>(
        combatant->name(), [combatant, bars, texts, number](Engine& e, Transform* parent) {
            // The original recipe runs first and its root is returned, so code that instantiates
            // the wrapped template gets the same object as before, with the UI added. `combatant`
            // must not be null.
            GameObject* root = combatant->Instantiate(e, parent);
            // A child of the root, so the anchor follows the combatant without any code moving it.
            // Its height is a local offset, which a scaled root would scale as well.
            GameObject* anchor = e.CreateObject("uiTarget", &root->transform());
            anchor->transform().SetLocalPosition(Vec3{0, L::kHeadAnchorHeight, 0});
            auto* ui = root->AddComponent<PlayerUi>();
            ui->barsTemplate = bars;
            ui->textTemplate = texts;
            ui->numberTemplate = number;
            ui->target = &anchor->transform();
            return root;
        });
}

std::shared_ptr<const Template> BattleUiTemplates::ChestBar(
    std::shared_ptr<const Template> indicator) {
    return std::make_shared<RecipeTemplate>(
        indicator->name(), [indicator](Engine& e, Transform* parent) {
            GameObject* root = indicator->Instantiate(e, parent);
            // The rect goes on before Bar, which draws the back on this object and fits the fill
            // inside it.
            root->AddComponent<RectTransform>(kCentre, Vec2{0}, L::kChestBarSize);
            auto* view = root->AddComponent<ChestIndicatorView>();
            // The data component is looked up on the root, so `indicator` has to put its
            // ChestIndicator there and not on a child. Without one, ChestIndicatorView leaves the
            // bar untouched.
            view->data = root->GetComponent<ChestIndicator>();
            view->bar = Bar(e, root, L::kChestBar);
            return root;
        });
}

std::shared_ptr<const Template> BattleUiTemplates::RuneTimer(
    std::shared_ptr<const Template> indicator) {
    return std::make_shared<RecipeTemplate>(
        indicator->name(), [indicator](Engine& e, Transform* parent) {
            GameObject* root = indicator->Instantiate(e, parent);
            // The indicator's own object becomes the widget, so whatever moves the indicator moves
            // its countdown too.
            root->AddComponent<RectTransform>(kCentre, Vec2{0}, Vec2{120, 48});
            auto* view = root->AddComponent<RuneIndicatorView>();
            // As with the chest, the RuneIndicator must sit on the root that `indicator` builds.
            view->data = root->GetComponent<RuneIndicator>();
            view->timer = Outlined(UiKit::Label(root, {}, L::kRuneTimerSize, L::kRuneTimerColor),
                                   L::kNumberOutline);
            return root;
        });
}

}  // namespace ab
