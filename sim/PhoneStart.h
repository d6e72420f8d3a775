#pragma once

#include "sim/UpdateOffer.h"

#include <memory>
#include <optional>

namespace engine {
class Scene;
}
class Session;

// How a phone starts the lobby layer. The start module (outside the
// system) shows the update screen and starts the update step, which ends in
// the launcher; the game's initialisation (outside the system too) wires the
// command channel to the host and opens the host's lobby. As shipped the
// update switch is off; with an offer it is on against the local web server.
namespace PhoneStart {

// Returns once the game has started, or, when a download does not end in
// time, with the update screen still showing (noted in the transcript).
void run(Session& session, const std::shared_ptr<engine::Scene>& lobby, const std::optional<UpdateOffer>& offer);

}  // namespace PhoneStart
