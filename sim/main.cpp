#include <iostream>

int main()
{
    std::cout << "lobby-sim: tour not built yet\n";
    return 0;
}
