// figurel-cli: look up foods and read and build day files from a shell.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "data/personal_food_db.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string userFood = kPersonalFoodFileName;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (args[i] == "--userfood") {
            if (i + 1 == args.size()) {
                std::cerr << "figurel-cli: --userfood needs a path\n" << kUsage;
                return 2;
            }
            userFood = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    PersonalFoods().Open(userFood);
    try {
        RunCommand(args, std::cout);
    } catch (const CliError& e) {
        std::cerr << "figurel-cli: " << e.what() << '\n';
        if (e.m_usage)
            std::cerr << kUsage;
        return e.m_usage ? 2 : 1;
    }
    return 0;
}
