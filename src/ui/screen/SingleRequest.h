#pragma once

#include "src/ui/screen/RequestsOut.h"

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

// The single-request form of RequestsOut: a press that waits on its
// request's answer sends nothing more until the reply comes, its body does
// not decode or the request is given up, so one grant is never asked for,
// shown or credited twice.
template <class About = std::monostate>
class SingleRequest {
public:
    explicit SingleRequest(int command, ServerLink link = ServerLink::login) : requests_(command, link) {}

    template <class Screen>
    SingleRequest(int command, void (Screen::*onGivenUp)(const About&), ServerLink link = ServerLink::login)
        : requests_(command, onGivenUp, link)
    {
    }

    bool isOut() const { return requests_.isOut(); }

    // Gives false, sending nothing, while one is out.
    bool send(engine::Node& screen, About about, std::string_view fullName, const nlohmann::json& fields)
    {
        return !isOut() && requests_.send(screen, std::move(about), fullName, fields);
    }
    bool sendEmpty(engine::Node& screen, About about = {})
    {
        return !isOut() && requests_.sendEmpty(screen, std::move(about));
    }

    std::optional<About> answered() { return requests_.answered(); }

private:
    RequestsOut<About> requests_;
};
