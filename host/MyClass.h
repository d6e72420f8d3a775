#pragma once

#include "host/Host.h"

namespace host {

// The host's own class for leaving the update screen, reached as the host
// offers it: MyClass::getInstance().switchScene(). It keeps nothing itself;
// the installed host does the work.
class MyClass {
public:
    static MyClass& getInstance()
    {
        static MyClass instance;
        return instance;
    }

    // The host leaves the update screen for its game scene.
    void switchScene() { current().switchScene(); }

private:
    MyClass() = default;
};

}  // namespace host
