tolvane_module(NAME engine_tasks DIR engine/tasks DEPS engine_scene)
