#pragma once

#include <string>
#include <vector>

namespace vantoria::drive {

// The words of one command, taken from the left. Double quotes hold blanks together. A missing or wrong word throws.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    bool empty() const { return rest.find_first_not_of(kBlanks) == std::string_view::npos; }
    std::string Text();
    float Number();
    int Integer();
    // The place of the next word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);
    // All that is left, as it stands or from between its quotes.
    std::string Rest();

private:
    static constexpr std::string_view kBlanks = " \t\r";

    void SkipBlanks();

    std::string_view rest;
};

}  // namespace vantoria::drive
