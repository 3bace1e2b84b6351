// The link between a crew place and the flight member that carries him: the member's seat and the crew's `flight`
// change here together, and nowhere else.
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"

namespace {

sCrewRecord*& seat_of(sFlightMember& member, CrewSeat seat)
{
    return seat == CrewSeat::Pilot ? member.pilot : member.gunner;
}

}  // namespace

void flight_member_link(sFlightMember& member, CrewSeat seat, sCrewRecord& crew)
{
    flight_member_unlink(crew);
    if (sCrewRecord* seated = seat_of(member, seat))
        flight_member_unlink(*seated);
    seat_of(member, seat) = &crew;
    crew.flight = &member;
}

void flight_member_unlink(sCrewRecord& crew)
{
    if (sFlightMember* member = crew.flight) {
        if (member->pilot == &crew)
            member->pilot = nullptr;
        if (member->gunner == &crew)
            member->gunner = nullptr;
    }
    crew.flight = nullptr;
}

void flight_member_unseat(sFlightMember& member)
{
    for (sCrewRecord* crew : {member.pilot, member.gunner}) {
        if (crew && crew->flight == &member)
            crew->flight = nullptr;
    }
    member.pilot = member.gunner = nullptr;
}
