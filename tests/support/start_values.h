// The values that module state has as the program starts, kept before any test runs so that a
// fixture can put them back: a test program runs many tests in one process, and each must begin
// from the state its fixture sets, whatever the tests before it left.
//
//     const StartValue mainMenu(MainMenu); // at namespace scope
//     ...
//     mainMenu.Restore();                  // in SetUp
//
// Keep only variables whose start values are constants (tables, flags, numbers): those are in
// place before any test program's own initialisation runs, while a variable computed at start-up
// may not have been computed yet when the copy is taken.
#pragma once

template <class T> class StartValue {
public:
    explicit StartValue(T& live) : live_(live), start_(live) {}
    void Restore() const { live_ = start_; }

private:
    T& live_;
    const T start_;
};
