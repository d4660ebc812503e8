#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Which view slot shows which seat, and amounts in short form.
class ViewUtil {
public:
    static constexpr std::string_view BILLION_FROMATER = "0,,,.00B";
    static constexpr std::string_view MILLION_FROMATER = "0,,.00M";
    static constexpr std::string_view THOUSAND_FROMATER = "0,K";
    static constexpr std::string_view BILLION_FROMATER_NO_FRACTION = "0,,,B";
    static constexpr std::string_view MILLION_FROMATER_NO_FRACTION = "0,,M";
    static constexpr std::string_view THOUSAND_FROMATER_NO_FRACTION = "0,K";

    ViewUtil() = delete;

    /// The user's own seat is shown in slot 0.
    static int MapParticipantSeatToView(int seat, int mySeat, int totalSeats);
    /// 999, 12K, 1.23M; without decimals, 1M.
    static std::string FormatNumber(std::int64_t chips, bool isUseDecimeal = true);

    static int MapViewToPlayerSeat(int view, int mySeat, int totalSeats);
    /// 1 234 567.
    static std::string FormatNumberBySpace(std::int64_t chips);
};
