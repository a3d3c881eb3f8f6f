// placeholder so the library has a source; removed when the first real one lands
