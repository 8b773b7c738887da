#pragma once

// Bounzel's texts (UTF-8).
inline constexpr const char* SCloseButton = "Закрыть";
