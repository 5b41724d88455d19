tolvane_module(NAME engine_app DIR engine/app DEPS engine_base)
