// For the tables of start-up and set-up steps.
#pragma once

// A step that cannot fail, or whose failure does not matter.
template <auto Function>
bool always()
{
    Function();
    return true;
}
