tolvane_module(NAME engine_scene DIR engine/scene DEPS engine_base)
