tolvane_module(NAME engine_prefs DIR engine/prefs DEPS engine_base)
