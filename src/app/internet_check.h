#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// Makes one request when it starts, and logs whether it was answered.
class InternetCheck : public engine::Component {
public:
    engine::Routine CheckInternetConnection(std::function<void(bool isConnected)> callback);

    std::string stringURL = "https://example.com/";

private:
    void Start() override;
};
