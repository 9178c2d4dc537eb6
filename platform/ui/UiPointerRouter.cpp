/*
 * Follows each mouse or finger press from down to up and delivers its steps to the widget that
 * took it. A down event asks UiSystem for the widget under the point and records a capture; later
 * events with that id go to the captured widget, wherever the pointer is by then. A press that
 * turns into a drag can change hands, and an up or cancel ends the capture. The captures live in
 * captures_, with the newest down event replacing an earlier entry of the same id.
 */
#include "platform/ui/UiPointerRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

// AcceptsPointer is not asked again here, so a widget that stops accepting in mid-press still gets
// the rest of it.
PointerHandler* Live(const Ref<Component>& ref) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

}  // namespace

UiPointerRouter::Capture* UiPointerRouter::Find(std::int64_t id) {
    for (Capture& c : captures_)
        if (c.id == id) return &c;
    return nullptr;
}

void UiPointerRouter::Erase(std::int64_t id) {
    captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                   [id](const Capture& c) { return c.id == id; }),
                    captures_.end());
}

std::pair<Component*, PointerHandler*> UiPointerRouter::At(const PointerEvent& ev) const {
    return ev.id == PointerEvent::kMouse ? ui_.HandlerAt(ev.position)
                                         : ui_.FingerHandlerAt(ev.position);
}

void UiPointerRouter::Handle(const PointerEvent& ev) {
    using Phase = PointerEvent::Phase;
    if (ev.phase == Phase::Down) {
        Erase(ev.id);  // a lost up event must not leave a stale hold
        auto [comp, handler] = At(ev);
        InputField* editing = ui_.focusedField();
        // Done before the handler test below, so a tap on empty space ends the edit too.
        if (editing && comp != editing) ui_.Focus(nullptr);  // a tap elsewhere ends editing
        if (!handler) return;
        captures_.push_back(Capture{ev.id, Ref<Component>(comp), ev.position, false});
        handler->OnPointerDown(PointerEventData{ev.id, ev.position, ev.position});
        return;
    }
    Capture* cap = Find(ev.id);
    if (!cap) return;
    PointerHandler* handler = Live(cap->handler);
    if (!handler) {
        Erase(ev.id);
        return;
    }
    const PointerEventData data{ev.id, ev.position, cap->press};
    switch (ev.phase) {
        case Phase::Move: {
            const Vec2 d = ev.position - cap->press;
            // The threshold itself is still a tap: with a press at (100, 100), a move to (106,
            // 108) is exactly 10 points away and no drag, while (107, 108) is about 10.6 and
            // starts one.
            if (!cap->dragging && std::sqrt(d.x * d.x + d.y * d.y) > UiSystem::kDragThreshold) {
                cap->dragging = true;
                if (!handler->HandlesDrag()) {
                    // The dragging flag lets this handover happen once per press. The first widget
                    // is cancelled, so it sees no release; the drag widget gets a down event that
                    // keeps the original press point. With no drag widget above, the capture goes
                    // and the pointer's later events are ignored until its next down.
                    auto [upComp, up] = UiSystem::DragHandlerAbove(*cap->handler.get());
                    handler->OnPointerCancel();
                    if (!up) {
                        Erase(ev.id);
                        return;
                    }
                    cap->handler = Ref<Component>(upComp);
                    handler = up;
                    handler->OnPointerDown(data);
                }
            }
            handler->OnPointerMove(data);
            break;
        }
        case Phase::Up: {
            Component* comp = cap->handler.get();
            // Asked before OnPointerUp, whose effects could change what lies under the point. For
            // a finger this uses the wider reach, as on the way down.
            const bool over = At(ev).first == comp;
            Erase(ev.id);  // before the callback, which may start a new press
            handler->OnPointerUp(data, over);
            if (over)
                if (auto* field = dynamic_cast<InputField*>(comp)) ui_.Focus(field);
            break;
        }
        case Phase::Cancel:
            Erase(ev.id);
            handler->OnPointerCancel();
            break;
        case Phase::Down:
            break;
    }
}

void UiPointerRouter::DropStale() {
    std::vector<Capture> keep;
    for (Capture& c : captures_) {
        // A destroyed widget's ref gives null, so its entry goes without a callback.
        if (Live(c.handler)) {
            keep.push_back(c);
        } else if (auto* h = dynamic_cast<PointerHandler*>(c.handler.get())) {
            h->OnPointerCancel();  // alive but hidden or disabled
        }
    }
    captures_ = std::move(keep);
}

void UiPointerRouter::CancelAll() {
    // The list is taken out first, so the callbacks already see no held pointers and a press they
    // start is not lost.
    std::vector<Capture> all = std::move(captures_);
    captures_.clear();
    for (Capture& c : all)
        if (auto* h = dynamic_cast<PointerHandler*>(c.handler.get())) h->OnPointerCancel();
}

}  // namespace ab
