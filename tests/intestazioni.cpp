// The translation unit that compiles the tests' shared headers.
