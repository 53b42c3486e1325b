#include "Menu.h"

int main() {
    TelaMenu();
    return 0;
}
