/*
 * Makes one object follow another's visibility by copying the leader's active flag in each
 * LateUpdate, from a component on the parent.
 */
#include "scenes/kit/shown_with.h"

#include <utility>

namespace scenes {
namespace {

class ShownWith : public engine::Component {
public:
    ShownWith(GameObject& follower, GameObject& leader) : follower_(follower), leader_(leader) {}

private:
    // Reads the leader's own flag. A leader that is hidden only because an ancestor is inactive
    // still counts as shown.
    void LateUpdate() override { follower_->SetActive(leader_->IsActiveSelf()); }

    engine::Handle<GameObject> follower_;
    engine::Handle<GameObject> leader_;
};

}  // namespace

GameObject& AddShownWith(GameObject& parent, std::string name, GameObject& leader) {
    GameObject& follower = parent.AddChild(std::move(name), Placement::Fill());
    follower.SetActive(leader.IsActiveSelf());
    parent.AddComponent<ShownWith>(follower, leader);
    return follower;
}

}  // namespace scenes
