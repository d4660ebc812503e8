#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Named triggers, flags and numbers, which scene code turns into tweens. What is set in one frame
/// is reported together near its end, or once the object is active.
class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    int GetInteger(const std::string& name) const;

    /// A flag or a number has another value. It is raised before the frame's triggers.
    Event<> onChanged;
    Event<const std::string&> onTrigger;

private:
    void LateUpdate() override;

    std::map<std::string, int> values_;
    std::vector<std::string> triggers_;
    bool isChanged_ = false;
};

}  // namespace engine
