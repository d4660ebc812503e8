/*
 * Keeps an object's visibility equal to a condition that is asked again in each LateUpdate. The
 * watcher is a component of the parent, not of the object it hides, so it does not depend on that
 * object being active.
 */
#include "scenes/kit/shown_while.h"

#include <utility>

namespace scenes {
namespace {

class ShownWhile : public engine::Component {
public:
    ShownWhile(GameObject& object, std::function<bool()> condition)
        : object_(object), condition_(std::move(condition)) {}

private:
    void LateUpdate() override { object_->SetActive(condition_()); }

    engine::Handle<GameObject> object_;
    std::function<bool()> condition_;
};

}  // namespace

GameObject& AddShownWhile(GameObject& parent, std::string name, std::function<bool()> condition) {
    GameObject& object = parent.AddChild(std::move(name), Placement::Fill());
    // Hidden until the condition is first asked, so it does not flash up in a frame where it
    // should not show.
    object.SetActive(false);
    parent.AddComponent<ShownWhile>(object, std::move(condition));
    return object;
}

GameObject& AddShownWith(GameObject& parent, std::string name, GameObject& leader) {
    GameObject& object = AddShownWhile(
        parent, std::move(name),
        [leader = engine::Handle<GameObject>{leader}] { return leader->IsActiveSelf(); });
    // Takes over the leader's present state at once, in place of the hidden start, without waiting
    // for the first LateUpdate.
    object.SetActive(leader.IsActiveSelf());
    return object;
}

}  // namespace scenes
