#pragma once

namespace zorvel {

// The application's title: the task bar's caption for the program and every error
// box's caption. UTF-8.
inline constexpr char kApplicationTitle[] = "Зорвель";

}  // namespace zorvel
