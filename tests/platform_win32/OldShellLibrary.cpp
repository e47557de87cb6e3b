// A library that only carries a version resource: shell32 as it was before 4.71, for
// the wallpaper step's choice of SystemParametersInfo.
extern "C" __declspec(dllexport) int ZorvelOldShell() { return 400; }
