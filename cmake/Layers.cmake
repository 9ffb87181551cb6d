# The layers of the core, bottom up, and the folders of src/ each one holds. This is the one
# table: the per-layer libraries (VornelCore.cmake) and the include check (CheckLayers.cmake) both
# read it. A folder may include its own layer and the layers below; two folders never include
# each other. A new folder of src/ is added here, in its layer.
set(VN_LAYERS base platform kernel state model services features dispatch shell)
set(VN_LAYER_base base)
set(VN_LAYER_platform platform)
set(VN_LAYER_kernel kernel)
set(VN_LAYER_state state)
set(VN_LAYER_model model)
set(VN_LAYER_services select outline files interaction)
set(VN_LAYER_features geometry edit annotate develop solid viewer3d nc pattern nest catalog bom
  output)
set(VN_LAYER_dispatch canvas input app)
# The Qt shell, the top layer: the Qt implementations of the platform, the application and its
# windows, and the program's entry point.
set(VN_LAYER_shell shell)
