tolvane_module(NAME engine_tween DIR engine/tween DEPS engine_scene engine_tasks)
