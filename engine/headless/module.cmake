tolvane_module(NAME engine_headless DIR engine/headless DEPS engine_runtime)
