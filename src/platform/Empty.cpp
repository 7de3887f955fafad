// Empty until the library has sources.
