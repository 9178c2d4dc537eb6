/*
 * Builds the quests window's object tree in code and wires it to the components that run it. Build
 * makes the window, its note, coin pill and close button, then calls BuildRow once per row.
 * BuildRow stores each widget in the QuestRow reference that Display later fills, which is why
 * many labels start out empty. Positions are offsets from an anchor on the parent, with negative y
 * going down from a top anchor.
 */
#include "profile/QuestsPanel.h"

#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/QuestRow.h"
#include "profile/QuestsController.h"
#include "profile/RewardPanelKit.h"
#include "profile/RewardPanelLook.h"
#include "services/Localization.h"

namespace ab {
namespace {

using K = RewardPanelKit;
using L = RewardPanelLook;

constexpr Vec2 kPanelSize{1500.f, 900.f};
// Height and gap make a step of 132 per row. Five rows take 660, which from kRowsTop at 196 ends
// at 856 inside the 900-high panel; a change to any of these, or to kRows, has to keep that sum
// within the panel.
constexpr Vec2 kRowSize{1420.f, 120.f};
constexpr float kRowGap = 12.f;
constexpr float kRowsTop = 196.f;  // from the panel's top edge to the first row
// With the inset the task text ends at 34 + 800 = 834 from the row's left edge, and the bar below
// it shares that width.
constexpr float kTaskWidth = 800.f;
constexpr float kInset = 34.f;  // left edge of the task and bar inside a row
constexpr Vec2 kBarSize{kTaskWidth, 30.f};
constexpr Vec2 kCoinSize{58.f, 58.f};
constexpr Vec2 kCollectSize{250.f, 84.f};
constexpr Vec2 kCoinPillSize{300.f, 76.f};

QuestRow* BuildRow(Engine& e, Transform* rows, int index) {
    // Row 0 sits at 0, row 1 at -132 and row 4 at -528, measured from the top of the rows'
    // container.
    const float y = -static_cast<float>(index) * (kRowSize.y + kRowGap);
    GameObject* o = K::Widget(e, rows, "Row" + std::to_string(index + 1), Vec2{0.5f, 1.f},
                              Vec2{0, y}, kRowSize, Vec2{0.5f, 1.f});
    K::Picture(o, L::kRow, {}, L::kRowRounding);
    auto* row = o->AddComponent<QuestRow>();
    Transform* t = &o->transform();

    GameObject* task = K::Widget(e, t, "Task", Vec2{0, 0.5f}, Vec2{kInset, 22},
                                 Vec2{kTaskWidth, 56}, Vec2{0, 0.5f});
    row->task = K::Label(task, {}, L::kBody, L::kText, TextAnchor::MiddleLeft);

    GameObject* back =
        K::Widget(e, t, "ProgressBar", Vec2{0, 0.5f}, Vec2{kInset, -30}, kBarSize, Vec2{0, 0.5f});
    K::Picture(back, L::kBarBack, {}, kBarSize.y * 0.5f);
    GameObject* fill = K::Fill(e, &back->transform(), "Fill", 3.f);
    // The fill is inset by 3 on each side, so its height is 30 - 6 = 24 and a rounding of 12 keeps
    // its ends as round as those of the back.
    Image* bar = K::Picture(fill, L::kBarFill, {}, (kBarSize.y - 6.f) * 0.5f);
    // QuestRow::Display drives the bar through fillAmount, so the image has to be a filled one,
    // growing from the left.
    Image::MakeFilled(*bar, FillMethod::Horizontal, FillOrigin::Left);
    row->progressBar = bar;
    // The text gets an object of its own because Display deactivates that object once the quest is
    // completed, while the bar stays visible.
    row->progress = K::Label(K::Fill(e, &back->transform(), "Progress"), {}, L::kSmall, L::kText);

    GameObject* reward = K::Widget(e, t, "Reward", Vec2{0.5f, 0.5f}, Vec2{270, 0}, Vec2{200, 80});
    GameObject* coin = K::Widget(e, &reward->transform(), "Coin", Vec2{0, 0.5f}, Vec2{0, 0},
                                 kCoinSize, Vec2{0, 0.5f});
    K::Picture(coin, L::kGold, "Icons/Coin");
    // Starts 12 after the coin, at 58 + 12 = 70, and its width of 130 uses up the 200 of the
    // reward box.
    GameObject* value = K::Widget(e, &reward->transform(), "Value", Vec2{0, 0.5f},
                                  Vec2{kCoinSize.x + 12, 0}, Vec2{130, 70}, Vec2{0, 0.5f});
    row->rewardValue = K::Label(value, {}, L::kLarge, L::kGold, TextAnchor::MiddleLeft);
    row->coinImg = reward;  // the coin and its amount go together once collected

    // The handler holds a plain pointer to the row. The button is built beneath the row's own
    // object, so the two belong to the same subtree; moving the button elsewhere would break that
    // tie.
    Button* collect = K::TextButton(
        e, t, "Collect", Vec2{1, 0.5f}, Vec2{-kInset - kCollectSize.x * 0.5f, 0}, kCollectSize,
        L::kGreen, Localization::Instance().Translate("collect"), [row] { row->CollectReward(); });
    row->collectBtn = &collect->gameObject();

    // Uses the same anchor, offset and size as the collect button and so takes its place; Display
    // never shows both.
    GameObject* done = K::Widget(e, t, "Completed", Vec2{1, 0.5f},
                                 Vec2{-kInset - kCollectSize.x * 0.5f, 0}, kCollectSize);
    GameObject* check = K::Widget(e, &done->transform(), "Check", Vec2{0, 0.5f}, Vec2{0, 0},
                                  Vec2{56, 56}, Vec2{0, 0.5f});
    K::Picture(check, L::kCompleted, "Icons/Check");
    GameObject* doneText = K::Widget(e, &done->transform(), "Text", Vec2{0, 0.5f}, Vec2{64, 0},
                                     Vec2{kCollectSize.x - 64, 70}, Vec2{0, 0.5f});
    K::Label(doneText, Localization::Instance().Translate("completed"), L::kBody, L::kCompleted,
             TextAnchor::MiddleLeft);
    row->completeImg = done;
    return row;
}

}  // namespace

QuestsPanel::Parts QuestsPanel::Build(Engine& e, Transform* canvas) {
    // Held until Build returns, so everything created below is made within this scope.
    Engine::BuildScope scope(e);
    const Localization& text = Localization::Instance();
    GameObject* window = K::Window(e, canvas, "QuestsWindow", kPanelSize, text.Translate("quests"));
    Transform* panel = K::PanelOf(window);
    Parts parts;
    // Goes on the window rather than the panel, since Show and Hide switch the controller's own
    // object on and off.
    parts.controller = window->AddComponent<QuestsController>();

    GameObject* note = K::Widget(e, panel, "Note", Vec2{0.5f, 1.f}, Vec2{0, -L::kHeaderHeight - 36},
                                 Vec2{900, 50});
    K::Label(note, text.Translate("new_quests_daily"), L::kSmall, L::kTextMuted);

    // The balance, in a pill at the header's left.
    GameObject* pill =
        K::Widget(e, panel, "Coins", Vec2{0, 1}, Vec2{kInset, -L::kHeaderHeight * 0.5f},
                  kCoinPillSize, Vec2{0, 0.5f});
    K::Picture(pill, L::kPill, {}, kCoinPillSize.y * 0.5f);
    GameObject* coin = K::Widget(e, &pill->transform(), "Coin", Vec2{0, 0.5f}, Vec2{12, 0},
                                 Vec2{56, 56}, Vec2{0, 0.5f});
    K::Picture(coin, L::kGold, "Icons/Coin");
    // The coin covers 12 to 68, the text starts at 80, and a width of 300 - 96 = 204 leaves 16
    // free at the pill's right end.
    GameObject* value = K::Widget(e, &pill->transform(), "Value", Vec2{0, 0.5f}, Vec2{80, 0},
                                  Vec2{kCoinPillSize.x - 96, 64}, Vec2{0, 0.5f});
    // The "0" stands only until QuestsController::Show writes the real balance.
    parts.controller->coinsValue = K::Label(value, "0", L::kBody, L::kText, TextAnchor::MiddleLeft);

    // A separate pointer for the handler to copy; capturing parts by reference would dangle once
    // Build returns.
    QuestsController* controller = parts.controller;
    parts.close = K::TextButton(e, panel, "Close", Vec2{1, 1},
                                Vec2{-L::kCloseSize.x * 0.5f - 14, -L::kHeaderHeight * 0.5f},
                                L::kCloseSize, L::kRed, {}, [controller] { controller->Hide(); });
    K::Picture(K::Fill(e, &parts.close->transform(), "Icon", 22.f), L::kText, "Icons/Cross");

    GameObject* rows = K::Widget(e, panel, "Rows", Vec2{0.5f, 1.f}, Vec2{0, -kRowsTop},
                                 Vec2{kRowSize.x, kRows * (kRowSize.y + kRowGap)}, Vec2{0.5f, 1.f});
    // The controller reads the children when it is shown, so the container can be assigned before
    // its rows exist. They are added in index order because the controller matches them to quests
    // by position.
    parts.controller->rows = &rows->transform();
    for (int i = 0; i < kRows; ++i)
        BuildRow(e, &rows->transform(), i);

    window->SetActive(false);
    return parts;
}

}  // namespace ab
