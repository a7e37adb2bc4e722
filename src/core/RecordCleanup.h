#pragma once
// Removes until-restart exclusion records at start and at quit when the
// policy in force is "until restart" (also when the policy cannot be read).
namespace records {
void start_cleanup();
} // namespace records
