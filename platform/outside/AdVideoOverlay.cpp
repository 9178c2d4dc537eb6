/*
 * Builds the card for a running ad as a widget tree and keeps it in step with the service. Build
 * hands back the tree with its screen hidden and stores refs to the parts that change later.
 * Update then reads the service's shown(), switches the screen on or off to match, and rewrites
 * the countdown text and bar. Presses go straight to ClickShown and CloseShown, so the card itself
 * changes when a later Update reads the new state.
 */
#include "platform/outside/AdVideoOverlay.h"

#include <cmath>

#include "platform/core/TextFormat.h"
#include "platform/outside/DesktopAdService.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// Canvas units at the 1920 x 1080 reference.
const Vec2 kCardSize{1200, 680};
constexpr float kCardCorner = 28.f;
constexpr float kBannerHeight = 120.f;
const Vec2 kCloseSize{220, 76};
constexpr float kBarHeight = 14.f;
const Vec2 kHintSize{700, 80};
const Vec2 kCountdownSize{360, 80};
constexpr float kArtSize = 260.f;
constexpr float kTitleSize = 60.f;
constexpr float kCountdownTextSize = 40.f;
constexpr float kHintTextSize = 32.f;
constexpr float kCloseTextSize = 34.f;

const Color kShade{0.02f, 0.02f, 0.05f, 0.9f};
const Color kCardColor{0.20f, 0.12f, 0.36f, 1};
const Color kBannerColor{0.96f, 0.58f, 0.16f, 1};
const Color kArtColor{0.99f, 0.80f, 0.25f, 1};
const Color kArtInner{0.85f, 0.52f, 0.10f, 1};
const Color kBarBack{0.08f, 0.05f, 0.16f, 1};
const Color kBarFill{0.55f, 0.85f, 1.0f, 1};
const Color kCloseColor{0.12f, 0.08f, 0.22f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kDark{0.10f, 0.06f, 0.16f, 1};
const Color kHint{0.85f, 0.82f, 0.95f, 1};

// The position runs from the anchor point, a share of the parent with (0, 0) at its bottom left,
// to the widget's centre, so callers anchored to an edge add half the widget's size.
GameObject* Widget(Engine& e, Transform* parent, const char* name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<RectTransform>(anchor, position, size);
    return o;
}

// Takes no raycasts, so a press on the banner or the art goes through to the card's Button
// beneath.
Image* Picture(GameObject* o, const Color& c, float corner = 0.f) {
    Image* image = o->AddComponent<Image>(c);
    image->cornerRadius = corner;
    image->raycastTarget = false;
    return image;
}

Text* Label(GameObject* o, const std::string& text, float size, const Color& c,
            const std::string& font) {
    Text* label = o->AddComponent<Text>(text, size);
    label->color = c;
    label->font = font;
    label->wrap = true;
    return label;
}

}  // namespace

AdVideoOverlay* AdVideoOverlay::Build(Engine& e, DesktopAdService& service, Texts texts,
                                      Transform* parent) {
    Engine::BuildScope scope(e);
    GameObject* root = e.CreateObject("AdVideoOverlay", parent);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    AdVideoOverlay* overlay = root->AddComponent<AdVideoOverlay>();
    overlay->service = &service;

    GameObject* screen = e.CreateObject("Screen", &root->transform());
    screen->AddComponent<RectTransform>()->Stretch();
    screen->AddComponent<Image>(kShade);  // blocks the game's widgets below
    overlay->screen = screen;

    GameObject* card = Widget(e, &screen->transform(), "Card", Vec2{0.5f}, Vec2{0}, kCardSize);
    card->AddComponent<Image>(kCardColor)->cornerRadius = kCardCorner;
    // The handlers capture the service by reference and outlive this call, so the service must
    // live as long as the buttons can be pressed.
    overlay->card = card->AddComponent<Button>([&service] { service.ClickShown(); });

    Transform* c = &card->transform();
    GameObject* banner = Widget(e, c, "Banner", Vec2{0.5f, 1}, Vec2{0, -kBannerHeight / 2},
                                Vec2{kCardSize.x, kBannerHeight});
    Picture(banner, kBannerColor, kCardCorner);
    // The title is 880 wide and shifted 120 left, so it spans -560 to 320 from the banner's
    // centre; the close button starts at 356, which keeps the two apart.
    Label(Widget(e, &banner->transform(), "Title", Vec2{0.5f}, Vec2{-120, 0},
                 Vec2{kCardSize.x - 320, kBannerHeight}),
          texts.title, kTitleSize, kDark, texts.font);

    GameObject* art = Widget(e, c, "Art", Vec2{0.5f, 0.5f}, Vec2{0, 10}, Vec2{kArtSize});
    Picture(art, kArtColor, kArtSize / 2);
    Picture(Widget(e, &art->transform(), "Inner", Vec2{0.5f}, Vec2{0}, Vec2{kArtSize * 0.6f}),
            kArtInner, kArtSize * 0.3f);

    // Hint and countdown share a row with 40 units of margin: the hint covers 40 to 740 of the
    // card's 1200, the countdown 800 to 1160.
    Label(Widget(e, c, "Hint", Vec2{0, 0}, Vec2{kHintSize.x / 2 + 40, 90}, kHintSize),
          texts.tapHint, kHintTextSize, kHint, texts.font)
        ->alignment = TextAnchor::MiddleLeft;
    overlay->countdown = Label(
        Widget(e, c, "Countdown", Vec2{1, 0}, Vec2{-kCountdownSize.x / 2 - 40, 90}, kCountdownSize),
        std::string{}, kCountdownTextSize, kWhite, texts.font);
    overlay->countdown->alignment = TextAnchor::MiddleRight;

    const Vec2 track{kCardSize.x - 80, kBarHeight};
    GameObject* bar = Widget(e, c, "Progress", Vec2{0.5f, 0}, Vec2{0, 40}, track);
    Picture(bar, kBarBack);
    GameObject* fill = Widget(e, &bar->transform(), "Fill", Vec2{0.5f}, Vec2{0}, track);
    overlay->countdownBar = Picture(fill, kBarFill);
    Image::MakeFilled(*overlay->countdownBar, FillMethod::Horizontal, FillOrigin::Left);

    GameObject* close = Widget(e, &banner->transform(), "Close", Vec2{1, 0.5f},
                               Vec2{-kCloseSize.x / 2 - 24, 0}, kCloseSize);
    close->AddComponent<Image>(kCloseColor)->cornerRadius = kCloseSize.y / 2;
    overlay->closeButton = close->AddComponent<Button>([&service] { service.CloseShown(); });
    // The keys go to the card while it shows, not to the game under it: back closes it.
    auto* keys = screen->AddComponent<FocusGroup>();
    keys->firstSelected = overlay->closeButton;
    keys->onCancel = [&service] { service.CloseShown(); };
    Label(Widget(e, &close->transform(), "Label", Vec2{0.5f}, Vec2{0}, kCloseSize), texts.close,
          kCloseTextSize, kWhite, texts.font);

    // Moved last, because the labels above still read from texts.
    overlay->texts = std::move(texts);
    // Hides the screen but not the root: the overlay component sits on the root, and its Update
    // has to keep running to show the screen again.
    screen->SetActive(false);
    return overlay;
}

void AdVideoOverlay::Update() {
    const std::optional<DesktopAdService::Shown> none;
    // With no service this reads as no ad, and the screen is hidden.
    const auto& shown = service ? service->shown() : none;
    GameObject* s = screen.get();
    if (!s) return;
    if (s->activeSelf() != shown.has_value()) s->SetActive(shown.has_value());
    if (!shown) return;
    // Rounds up, so 4.2 seconds left reads 5, and 0 appears once the time is used up.
    const int seconds = static_cast<int>(std::ceil(shown->secondsLeft));
    std::string line;
    // A rewarded video goes by rewardEarned, not by the seconds. Other ads leave the line empty at
    // zero, which clears the countdown.
    if (shown->rewarded)
        line = shown->rewardEarned ? texts.rewardEarned : TextFormat::F(texts.rewardIn, seconds);
    else if (seconds > 0)
        line = TextFormat::F(texts.closesIn, seconds);
    if (Text* t = countdown.get()) t->text = std::move(line);
    // 12 of 30 seconds left fills 0.4 of the bar; a zero length gives an empty bar instead of a
    // division by zero.
    if (Image* bar = countdownBar.get())
        bar->fillAmount = shown->lengthSeconds > 0
                              ? static_cast<float>(shown->secondsLeft / shown->lengthSeconds)
                              : 0.f;
}

}  // namespace ab
