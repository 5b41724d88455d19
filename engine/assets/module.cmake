tolvane_module(NAME engine_assets DIR engine/assets DEPS engine_scene)
