#include "SolveMethods.h"

const std::array<std::string_view, SolveMethodCount> SolveMethodNames = {
    "по стороне и двум прилегающим углам",
    "по двум сторонам и углу между ними",
    "по трем сторонам",
    "по координатам трёх точек",
};
