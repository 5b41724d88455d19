tolvane_module(NAME engine_runtime DIR engine/runtime DEPS engine_scene engine_prefs engine_assets)
