/*
 * Turns a point in a tween's pass into values on its target. CaptureStart reads the target's
 * present value as the start, and the writes ease the time fraction and mix from that start to the
 * end value, so a start must be in place first. Positions and scales keep their ends in the run,
 * rotations and free values in the slot. CaptureStart and Write do nothing for a target that is no
 * longer alive; WriteAlive leaves that check to its caller.
 */
#include "platform/tween/detail/TweenValueWriter.h"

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
    return (1.0f - e) * a + e * b;
}

// The quaternion is built with w first, while the vector holds it last. Passed on in vector order,
// (0, 0, 0, 1), which is no rotation, would become a half turn about z.
glm::quat Quat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }
glm::vec4 Vec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

bool IsLocal(const TweenRun& run) { return run.Has(TweenRun::kLocal); }

glm::vec3 NodePosition(const Node& node, bool local) { return local ? node.LocalPosition() : node.Position(); }

void SetNodePosition(Node& node, bool local, const glm::vec3& position) {
    if (local) {
        node.SetLocalPosition(position);
    } else {
        node.SetPosition(position);
    }
}

void SetNodeRotation(Node& node, bool local, const glm::quat& rotation) {
    if (local) {
        node.SetLocalRotation(rotation);
    } else {
        node.SetRotation(rotation);
    }
}

// A decaying wave over the pass: `vibrato` oscillations; the swing below the rest value is
// scaled by the elasticity. Zero at both ends, so the node returns to where it was.
float PunchWave(float t, int vibrato, float elasticity) {
    // An eased t beyond the ends also gives zero; past 1 the factor (1 − t) would turn negative
    // and flip the wave.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // With vibrato 2 and elasticity 0.5, t = 0.125 gives sin(π/2) · 0.875 = 0.875, and t = 0.375
    // gives −1 · 0.5 · 0.625 = −0.3125.
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (wave < 0.0f) wave *= elasticity;
    return wave * (1.0f - t);
}

void Warn(const char* what, const std::exception& error) {
    Log::Write(LogLevel::Exception, std::string("tween ") + what + ": " + error.what());
}

}  // namespace

void TweenValueWriter::CaptureStart(TweenRun& run, TweenSlot& slot) {
    if (!TargetAlive(run, slot)) return;
    Node* node = run.node;
    switch (run.kind) {
        case TweenKind::Move: run.from = NodePosition(*node, IsLocal(run)); break;
        // `detail` is the axis index here. The start goes into from.x whichever axis it is, and
        // WriteAlive reads it back from there.
        case TweenKind::MoveAxis: run.from.x = NodePosition(*node, IsLocal(run))[run.detail]; break;
        case TweenKind::Scale:
        case TweenKind::PunchScale: run.from = node->LocalScale(); break;
        case TweenKind::Rotate: slot.from = Vec4(IsLocal(run) ? node->LocalRotation() : node->Rotation()); break;
        case TweenKind::Value:
            if (slot.get) {
                try {
                    // A getter that throws leaves slot.from as it was.
                    slot.from = slot.get();
                } catch (const std::exception& error) {
                    Warn("getter", error);
                }
            }
            break;
        // These kinds need no start: WriteAlive reads neither `from` for them.
        case TweenKind::Empty:
        case TweenKind::Path:
        case TweenKind::Clock:
        case TweenKind::Sequence: break;
    }
}

void TweenValueWriter::Write(TweenRun& run, TweenSlot& slot, float fraction) {
    if (TargetAlive(run, slot)) WriteAlive(run, slot, fraction);
}

void TweenValueWriter::WriteAlive(TweenRun& run, TweenSlot& slot, float fraction) {
    Node* node = run.node;
    const float e = EaseValue(run.ease, fraction);
    switch (run.kind) {
        case TweenKind::Move: SetNodePosition(*node, IsLocal(run), Mix(run.from, run.to, e)); break;
        case TweenKind::MoveAxis: {
            // The position is read afresh on each write, so the other two axes keep whatever else
            // has moved them, such as a second axis tween on the same node.
            glm::vec3 position = NodePosition(*node, IsLocal(run));
            position[run.detail] = Mix(run.from.x, run.to.x, e);
            SetNodePosition(*node, IsLocal(run), position);
            break;
        }
        case TweenKind::Scale: node->SetLocalScale(Mix(run.from, run.to, e)); break;
        case TweenKind::PunchScale:
            // For a punch `to` is an offset, not an end value: from 1, to 0.2 and a wave of 0.875
            // give a scale of 1.175.
            node->SetLocalScale(run.from + run.to * PunchWave(e, slot.vibrato, slot.elasticity));
            break;
        case TweenKind::Rotate: {
            // The ends are taken as stored, without slerp's rounding. An ease that overshoots is
            // held at the ends too, unlike in the mixes above.
            const glm::quat rotation = e <= 0.0f   ? Quat(slot.from)
                                       : e >= 1.0f ? Quat(slot.to)
                                                   : glm::slerp(Quat(slot.from), Quat(slot.to), e);
            SetNodeRotation(*node, IsLocal(run), rotation);
            break;
        }
        case TweenKind::Value:
            try {
                if (slot.set) slot.set(Mix(slot.from, slot.to, e));
            } catch (const std::exception& error) {
                Warn("setter", error);
            }
            break;
        case TweenKind::Path: {
            glm::vec3 point, tangent;
            slot.path.Sample(e, point, tangent);
            // The facing first: its square roots finish while the position is being written.
            glm::quat rotation;
            bool turn = false;
            if ((run.detail & TweenRun::kFacingSideView) != 0) {
                bool left = (run.detail & TweenRun::kFacingLeft) != 0;
                turn = SideViewFacing::Rotation(tangent, left, rotation);
                // The side that `left` holds after the call is kept for the next write; any other
                // bits of `detail` are dropped.
                run.detail = static_cast<uint8_t>(TweenRun::kFacingSideView | (left ? TweenRun::kFacingLeft : 0));
            }
            SetNodePosition(*node, IsLocal(run), point);
            // `rotation` has a value to use only when `turn` is true; otherwise the node keeps its
            // rotation.
            if (turn) SetNodeRotation(*node, IsLocal(run), rotation);
            break;
        }
        case TweenKind::Clock:
            run.clock->fraction = e;
            run.clock->ticked = true;
            break;
        case TweenKind::Empty:
        case TweenKind::Sequence: break;
    }
}

}  // namespace Platform
