/*
 * Inspects a laid-out screen and describes its faults as lines of text. Check collects the
 * screen's nodes once, derives the controls with their visible rectangles and reachability, and
 * then tests texts, controls, graphics and focus stops against that one snapshot. Node order
 * stands for drawing order throughout: a later node lies over an earlier one. What sits under a
 * dialog's panel is left out of the cover and overlap tests.
 */
#include "platform/ui/LayoutAudit.h"

#include <cmath>
#include <sstream>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

// Only what can be used now counts: disabled components are skipped, and a button, field or slider
// that refuses input does not make its object a control. A joystick counts whenever it is active.
bool IsControl(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        const Component* p = c.get();
        if (const auto* b = dynamic_cast<const Button*>(p); b && b->IsInteractable()) return true;
        if (const auto* f = dynamic_cast<const InputField*>(p); f && f->AcceptsPointer())
            return true;
        if (const auto* s = dynamic_cast<const Slider*>(p); s && s->AcceptsPointer()) return true;
        if (dynamic_cast<const VirtualJoystick*>(p)) return true;
    }
    return false;
}

// The control that owns `o` (itself or the nearest one above it), or nullptr.
const GameObject* OwningControl(const GameObject* o) {
    // Climbing the parents lets a hit on a button's label or icon count as a hit on the button.
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (IsControl(t->gameObject())) return &t->gameObject();
    return nullptr;
}

bool Related(const GameObject& a, const GameObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

// Whether a panel (a widget that stops the pointer and is no control) drawn after `nodes[i]`
// covers all of `rect`: a control under a dialog's shade.
bool UnderPanel(const std::vector<UiNode>& nodes, size_t i, const UiRect& rect) {
    const GameObject& control = *nodes[i].object;
    for (size_t j = i + 1; j < nodes.size(); ++j) {
        const UiNode& n = nodes[j];
        // Children are drawn after their parent but belong to it, so they do not hide it.
        if (n.object->transform().IsChildOf(control.transform())) continue;
        if (!UiSystem::IsHitTarget(*n.object) || OwningControl(n.object)) continue;
        const UiRect r = n.clip ? n.rect.Intersect(*n.clip) : n.rect;
        // Half a point of slack absorbs rounding in the layout. One panel has to cover the whole
        // rectangle alone; several that cover it together do not count.
        if (r.min.x <= rect.min.x + 0.5f && r.min.y <= rect.min.y + 0.5f &&
            r.max.x >= rect.max.x - 0.5f && r.max.y >= rect.max.y - 0.5f)
            return true;
    }
    return false;
}

// Whether `control` is drawn after nodes[i] (so it covers it).
bool DrawnAfter(const std::vector<UiNode>& nodes, size_t i, const GameObject& control) {
    for (size_t j = i + 1; j < nodes.size(); ++j)
        if (nodes[j].object == &control) return true;
    return false;
}

// Horizontal and vertical placement of a text anchor as fractions 0 (left / top) .. 1.
Vec2 AnchorFractions(TextAnchor a) {
    // Has to give the same fractions as the painter's text placement, or the audit would test
    // letters where none are drawn.
    const int i = static_cast<int>(a);
    return Vec2{static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

std::string Round(float v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}

std::string Box(const UiRect& r) {
    return Round(r.width()) + " x " + Round(r.height());
}

}  // namespace

std::string LayoutAudit::PathOf(const GameObject& object) {
    std::string path = object.name();
    // Walks up to the root and puts each parent's name in front, giving a path such as
    // Canvas/Panel/Ok.
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

std::vector<LayoutAudit::Control> LayoutAudit::Controls(const std::vector<UiNode>& nodes) {
    std::vector<Control> out;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const UiNode& n = nodes[i];
        if (!IsControl(*n.object)) continue;
        Control c;
        c.object = n.object;
        c.rect = n.clip ? n.rect.Intersect(*n.clip) : n.rect;
        c.clipped = c.rect != n.rect;
        // Clipped away entirely: it stays in the list so the focus check can find it, but there is
        // no centre to test.
        if (c.rect.empty()) {
            out.push_back(c);
            continue;
        }
        const GameObject* hit = UiSystem::TopHitIn(nodes, c.rect.center());
        // Reachability is judged by one point, the centre of the visible part: the topmost hit
        // there must belong to this control.
        c.reachable = OwningControl(hit) == n.object;
        c.underPanel = !c.reachable && UnderPanel(nodes, i, c.rect);
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> LayoutAudit::Check(const UiSystem& ui, const TextMeasurer* measurer,
                                            const UiRect& safeArea) {
    std::vector<std::string> problems;
    const std::vector<UiNode> nodes = ui.CollectScreenNodes();

    const std::vector<Control> controls = Controls(nodes);
    // Without a measurer the text checks are skipped and the others still run.
    if (measurer)
        for (size_t i = 0; i < nodes.size(); ++i) {
            const UiNode& n = nodes[i];
            const Text* t = n.object->GetComponent<Text>();
            if (!t || !t->enabled() || t->text.empty() || t->drawColor().a <= 0.f) continue;
            const FittedText& f = t->Fit(*measurer, n.rect.size(), n.scale);
            if (!f.fits)
                problems.push_back("text " + PathOf(*n.object) + " \"" + t->text +
                                   "\" does not fit its " + Box(n.rect) + " box (it needs " +
                                   Round(100.f * f.scale(t->fontSize * n.scale)) +
                                   " % of its size)");
            // The letters themselves, placed in the box as the painter places them.
            const Vec2 fr = AnchorFractions(t->alignment);
            const Vec2 ink{f.width, f.size * static_cast<float>(f.lines)};
            // The free space times the anchor fractions: ink of 100 x 20 centred in a 200 x 40 box
            // starts 50 right of and 10 below its corner.
            const Vec2 at = n.rect.min + (n.rect.size() - ink) * fr;
            const UiRect letters{at, at + ink};
            if (UnderPanel(nodes, i, letters)) continue;  // under a dialog: not seen now
            for (const Control& c : controls) {
                // A button's own label lies over it by design, so related objects are not
                // compared.
                if (!c.reachable || Related(*c.object, *n.object)) continue;
                const UiRect shared = letters.Intersect(c.rect);
                // Both sides must exceed the tolerance, so shapes that merely touch or share a
                // thin strip pass.
                if (shared.width() > kTolerance && shared.height() > kTolerance)
                    problems.push_back("text " + PathOf(*n.object) + " \"" + t->text + "\" lies " +
                                       (DrawnAfter(nodes, i, *c.object) ? "under " : "over ") +
                                       PathOf(*c.object));
            }
        }

    for (const Control& c : controls) {
        // Controls that are scrolled out of view or under a dialog are hidden on purpose.
        if (c.rect.empty() || c.reachable || c.underPanel) continue;
        const GameObject* over = OwningControl(UiSystem::TopHitIn(nodes, c.rect.center()));
        // Only another control counts as a cover here; a hit that belongs to no control is not
        // reported.
        if (over && !Related(*over, *c.object))
            problems.push_back("control " + PathOf(*c.object) + " is covered by " + PathOf(*over));
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& a = controls[i];
        if (!a.reachable) continue;
        const UiRect& r = a.rect;
        // The largest overhang of the four sides, negative when the control is well inside. With a
        // safe area starting at x = 44, a control starting at 30 reaches 14 points out.
        const float out = std::max({safeArea.min.x - r.min.x, safeArea.min.y - r.min.y,
                                    r.max.x - safeArea.max.x, r.max.y - safeArea.max.y});
        if (out > kTolerance)
            problems.push_back("control " + PathOf(*a.object) + " reaches " + Round(out) +
                               " points outside the safe area");
        // Starting at i + 1 reports each pair once and never compares a control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& b = controls[j];
            if (!b.reachable || Related(*a.object, *b.object)) continue;
            const UiRect shared = a.rect.Intersect(b.rect);
            if (shared.width() > kTolerance && shared.height() > kTolerance)
                problems.push_back("controls " + PathOf(*a.object) + " and " + PathOf(*b.object) +
                                   " overlap by " + Box(shared));
        }
    }

    // Panels and pictures stay on the window (a backdrop that covers it whole excepted).
    const UiRect window{{0.f, 0.f}, ui.screenSize()};
    for (const UiNode& n : nodes) {
        if (n.object->GetComponent<ScreenFill>() || !n.object->GetComponent<Graphic>()) continue;
        // The visible part is measured, so content that a clip cuts off before the window's edge
        // raises nothing.
        const UiRect r = n.clip ? n.rect.Intersect(*n.clip) : n.rect;
        if (r.empty()) continue;
        const float out = std::max({window.min.x - r.min.x, window.min.y - r.min.y,
                                    r.max.x - window.max.x, r.max.y - window.max.y});
        if (out > kTolerance)
            problems.push_back(PathOf(*n.object) + " reaches " + Round(out) +
                               " points off the window");
    }

    if (FocusGroup* top = ui.TopFocusGroup())
        for (const Button* b : top->ReadingOrder()) {
            // Stays false for a button that is not among the controls at all, for instance one
            // without a node on the screen. A partly or wholly clipped button passes.
            bool seen = false;
            for (const Control& c : controls)
                if (c.object == &b->gameObject()) seen = c.reachable || c.clipped;
            if (!seen)
                problems.push_back("focus stop " + PathOf(b->gameObject()) +
                                   " can be neither seen nor tapped");
        }
    // An empty list means that none of these checks found a problem.
    return problems;
}

}  // namespace ab
