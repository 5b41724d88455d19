tolvane_module(NAME engine_world DIR engine/world DEPS engine_scene engine_ui engine_tween)
