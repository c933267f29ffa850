/*
 * Moves values between a tween's slot and its target. CaptureStart reads the target's present
 * state into `from`; Write then eases a time fraction and sets the matching point between `from`
 * and `to`, so `from` has to be filled before the first Write. A path is sampled from its own
 * curve instead. What a getter or setter throws as a std::exception ends in the log and does not
 * reach the caller.
 */
#include "platform/tween/TweenValueWriter.h"

#include <cmath>
#include <exception>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/SideViewFacing.h"

namespace Platform {

namespace {

// (1 − e)·a + e·b rather than a + (b − a)·e: exact at both ends.
template <class V>
V Mix(const V& a, const V& b, float e) {
    // An `e` outside 0 to 1 carries on past the ends: from 0 to 10 with e = 1.1 gives 11.
    return (1.0f - e) * a + e * b;
}

glm::vec3 Xyz(const glm::vec4& v) { return {v.x, v.y, v.z}; }
// The constructor takes w first while the slot keeps it last, hence the reordering; Vec4 does the
// reverse.
glm::quat Quat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }
glm::vec4 Vec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

glm::vec3 NodePosition(const Node& node, Space space) {
    return space == Space::World ? node.Position() : node.LocalPosition();
}

void SetNodePosition(Node& node, Space space, const glm::vec3& position) {
    if (space == Space::World) {
        node.SetPosition(position);
    } else {
        node.SetLocalPosition(position);
    }
}

// A decaying wave over the pass: `vibrato` oscillations; the swing below the rest value is
// scaled by the elasticity. Zero at both ends, so the node returns to where it was.
float PunchWave(float t, int vibrato, float elasticity) {
    // Also holds the rest value if an ease overshoots: past t = 1 the factor (1 - t) would turn
    // negative and flip the swing.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (wave < 0.0f) wave *= elasticity;
    // With vibrato 1 and elasticity 0.5, t = 0.25 gives 1 · 0.75 = 0.75, and t = 0.75 gives -1 ·
    // 0.5 · 0.25 = -0.125.
    return wave * (1.0f - t);
}

void Warn(const char* what, const std::exception& error) {
    Log::Write(LogLevel::Exception, std::string("tween ") + what + ": " + error.what());
}

}  // namespace

void TweenValueWriter::CaptureStart(TweenSlot& slot) {
    // Has to come before any use of `node`, which may dangle once the lifeline has ended; `from`
    // then keeps its value.
    if (!TargetAlive(slot)) return;
    Node* node = slot.node;
    switch (slot.kind) {
        case TweenKind::Move:
            slot.from = glm::vec4(NodePosition(*node, slot.space), 0.0f);
            break;
        case TweenKind::MoveAxis:
            // Whichever axis moves, its start is kept in `from.x`, where Write looks for it.
            slot.from.x = NodePosition(*node, slot.space)[static_cast<int>(slot.axis)];
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            slot.from = glm::vec4(node->LocalScale(), 0.0f);
            break;
        case TweenKind::Rotate:
            slot.from = Vec4(slot.space == Space::World ? node->Rotation() : node->LocalRotation());
            break;
        case TweenKind::Value:
            if (slot.get) {
                try {
                    slot.from = slot.get();
                } catch (const std::exception& error) {
                    // `from` keeps what it held before the throw, and later writes mix from that.
                    Warn("getter", error);
                }
            }
            break;
        case TweenKind::Empty:
        case TweenKind::Path:
        case TweenKind::Sequence:
            break;
    }
}

void TweenValueWriter::Write(TweenSlot& slot, float fraction) {
    if (!TargetAlive(slot)) return;
    Node* node = slot.node;
    const float e = EaseValue(slot.ease, fraction);
    switch (slot.kind) {
        case TweenKind::Move:
            SetNodePosition(*node, slot.space, Xyz(Mix(slot.from, slot.to, e)));
            break;
        case TweenKind::MoveAxis: {
            // Read afresh on each step, so the other two axes keep whatever position something
            // else has given them.
            glm::vec3 position = NodePosition(*node, slot.space);
            position[static_cast<int>(slot.axis)] = Mix(slot.from.x, slot.to.x, e);
            SetNodePosition(*node, slot.space, position);
            break;
        }
        case TweenKind::Scale:
            node->SetLocalScale(Xyz(Mix(slot.from, slot.to, e)));
            break;
        case TweenKind::PunchScale:
            // `to` is an amount added to the rest scale, not an end scale: rest 1, punch 0.5 and
            // wave 0.75 give 1.375.
            node->SetLocalScale(Xyz(slot.from) + Xyz(slot.to) * PunchWave(e, slot.vibrato, slot.elasticity));
            break;
        case TweenKind::Rotate: {
            // The ends are used as stored, so a rotation stops there even if the ease overshoots,
            // unlike a move; between them slerp takes the shorter way round.
            const glm::quat rotation = e <= 0.0f   ? Quat(slot.from)
                                       : e >= 1.0f ? Quat(slot.to)
                                                   : glm::slerp(Quat(slot.from), Quat(slot.to), e);
            if (slot.space == Space::World) {
                node->SetRotation(rotation);
            } else {
                node->SetLocalRotation(rotation);
            }
            break;
        }
        case TweenKind::Value:
            try {
                slot.set(Mix(slot.from, slot.to, e));
            } catch (const std::exception& error) {
                Warn("setter", error);
            }
            break;
        case TweenKind::Path: {
            glm::vec3 point, tangent;
            slot.path.Sample(e, point, tangent);
            SetNodePosition(*node, slot.space, point);
            glm::quat rotation;
            // `rotation` is usable only when the call returns true; otherwise the node keeps the
            // rotation it has.
            if (slot.orientation == PathOrientation::SideView2D &&
                SideViewFacing::Rotation(tangent, slot.facingLeft, rotation)) {
                if (slot.space == Space::World) {
                    node->SetRotation(rotation);
                } else {
                    node->SetLocalRotation(rotation);
                }
            }
            break;
        }
        case TweenKind::Empty:
        case TweenKind::Sequence:
            break;
    }
}

}  // namespace Platform
