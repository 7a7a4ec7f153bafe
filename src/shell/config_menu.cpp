#include "shell/commands.h"
#include "shell/handlers.h"
#include "shell/signon.h"

namespace velda {

int load_configuration(App& app) {
    run_configuration_load(app, NationScreenUse::load_config);
    return 1;
}

int load_config_handler(App& app) { return load_configuration(app); }

}  // namespace velda
