#include "ReportBuilder.h"

#include "RuntimeError.h"

namespace reportBuilder {

std::string noSquaresMessage(std::int16_t order) {
    return "There are no magic squares recorded for order " + std::to_string(order);
}

std::string noTableMessage(std::int16_t order) {
    return "Error: " + std::to_string(err::ObjectNotFound) + "\r\n" +
           "No table exists for n-Order " + std::to_string(order) + "!" + "\r\n" +
           "You will need to save a magic square to create it," + "\r\n" + "then try again." +
           "\r\n";
}

std::optional<std::string> buildReport(Context&) {
    return std::nullopt;
}

}  // namespace reportBuilder
