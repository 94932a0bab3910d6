/* A verb library that lacks most operations, for the binding's error path. */
__attribute__((visibility("default"))) void InitLibrary(void) {}
__attribute__((visibility("default"))) int GetIrregularCount(void) { return 0; }
__attribute__((visibility("default"))) const char* GetIrregularCell(int row, int column) {
    (void)row;
    (void)column;
    return "";
}
