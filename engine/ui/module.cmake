tolvane_module(NAME engine_ui DIR engine/ui DEPS engine_scene engine_tween)
