/*
 * Declares the registration of the SDK's components, with Registry merely forward declared.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterSdkComponents(Registry& registry);

}  // namespace vantoria
