/*
 * Turns a pay month or a plan name into an index into kPlanKalender and builds the module at that
 * index, either on the heap (createPlan) or in a PlanSatz's own storage. kModule, kPlanDesMonats
 * and kNamen are built at compile time and share that index, and the static_asserts keep them in
 * the calendar's order and coverage. A lookup yields -1 for a year or name without a plan, and
 * every public function turns that into nullptr or an empty value. A PlanSatz holds one module at
 * a time and replaces it only when another index is asked for.
 */
#include "PlanRegistry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <ranges>

#include "LxSteuern0723.h"
#include "LxSteuern1211.h"
#include "LxSteuern1215.h"
#include "LxSteuern1224.h"
#include "LxSteuern2008.h"
#include "LxSteuern2009.h"
#include "LxSteuern2010.h"
#include "LxSteuern2011.h"
#include "LxSteuern2012.h"
#include "LxSteuern2013.h"
#include "LxSteuern2014.h"
#include "LxSteuern2015.h"
#include "LxSteuern2016.h"
#include "LxSteuern2017.h"
#include "LxSteuern2018.h"
#include "LxSteuern2019.h"
#include "LxSteuern2020.h"
#include "LxSteuern2021.h"
#include "LxSteuern2022.h"
#include "LxSteuern2023.h"
#include "LxSteuern2024.h"
#include "OldPlanAdapter.h"

namespace lx {

namespace {

// How a plan's module is made: on its own, or in an owner's room; and the
// ceilings its table holds.
struct Bauplan {
    std::string_view name;
    std::unique_ptr<LxSteuernPlan> (*erzeugen)();
    // Builds the module in storage the caller supplies; the caller must run its destructor and
    // must never delete the pointer.
    LxSteuernPlan* (*bauen)(void* ort);
    PlanBeitragsgrenzen grenzen;
};

template <class Modul>
std::unique_ptr<LxSteuernPlan> erzeuge()
{
    return std::make_unique<Modul>();
}
template <class Modul>
LxSteuernPlan* baue(void* ort)
{
    // Every module listed in kModule instantiates this, so a module larger than PlanSatz::kPlatz
    // fails to compile here.
    static_assert(sizeof(Modul) <= PlanSatz::kPlatz && alignof(Modul) <= PlanSatz::kAusrichtung,
                  "PlanSatz::kPlatz must hold every module");
    return ::new (ort) Modul();
}
template <class Modul>
constexpr PlanBeitragsgrenzen grenzenVon()
{
    // Plans from 2008 on carry a PlanParameter table; the old adapters take the else branch and
    // read their rules.
    if constexpr (requires { Modul::kParameter; }) {
        const PlanParameter& p = Modul::kParameter;
        // Until 2009 KRV 1 is the table without a pension part.
        if (p.vorsorge == VorsorgeRegel::Vorwegabzug) return {p.BBGRVWest, std::nullopt, std::nullopt};
        return {p.BBGRVWest, p.BBGRVOst, p.BBGKVPV};
    } else {
        const PensionContributionPart& rente = Modul::kRules.pensionPart;
        // An empty result leaves all three ceilings nullopt, as for the plan of 2004.
        if (!rente.present) return {};
        return {rente.ceiling, std::nullopt, std::nullopt};
    }
}
template <class Modul>
constexpr Bauplan bauplan{Modul::kName, erzeuge<Modul>, baue<Modul>, grenzenVon<Modul>()};

// The module of every plan of kPlanKalender, in its order.
constexpr std::array<const Bauplan*, kPlanKalender.size()> kModule = {
    &bauplan<OldPlanAdapter<LxSteuern2004>>,
    &bauplan<OldPlanAdapter<LxSteuern2005>>,
    &bauplan<OldPlanAdapter<LxSteuern2006>>,
    &bauplan<OldPlanAdapter<LxSteuern2007>>,
    &bauplan<LxSteuern2008>,
    &bauplan<LxSteuern2009>,
    &bauplan<LxSteuern2010>,
    &bauplan<LxSteuern2011>,
    &bauplan<LxSteuern1211>,
    &bauplan<LxSteuern2012>,
    &bauplan<LxSteuern2013>,
    &bauplan<LxSteuern2014>,
    &bauplan<LxSteuern2015>,
    &bauplan<LxSteuern1215>,
    &bauplan<LxSteuern2016>,
    &bauplan<LxSteuern2017>,
    &bauplan<LxSteuern2018>,
    &bauplan<LxSteuern2019>,
    &bauplan<LxSteuern2020>,
    &bauplan<LxSteuern2021>,
    &bauplan<LxSteuern2022>,
    &bauplan<LxSteuern2023>,
    &bauplan<LxSteuern0723>,
    &bauplan<LxSteuern2024>,
    &bauplan<LxSteuern1224>,
};
// Compares the names one by one, so a missing, extra or swapped module stops the build.
static_assert(std::ranges::equal(kModule, kPlanKalender, {}, &Bauplan::name, &PlanZeitraum::name),
              "every plan of the calendar has its module, in the same order");

// The plan of every pay month of the years with plans, worked out once by the
// compiler: the engine asks for it at every computation.
constexpr auto kPlanDesMonats = [] {
    // One entry per month from January of the first plan year: 2004 to 2024 gives 21 * 12 = 252
    // entries; -1 marks a month no plan has filled yet.
    std::array<std::int8_t, std::size_t(kLetztesPlanJahr - kErstesPlanJahr + 1) * 12> t{};
    for (auto& i : t) i = -1;
    for (std::size_t i = 0; i < kPlanKalender.size(); ++i) {
        const PlanZeitraum& p = kPlanKalender[i];
        // For "1211" (index 8, December 2011) the slot is (2011 - 2004) * 12 + 12 - 1 = 95.
        for (int m = p.vonMonat; m <= p.bisMonat; ++m)
            t[std::size_t((p.jahr - kErstesPlanJahr) * 12 + m - 1)] = std::int8_t(i);
    }
    return t;
}();
// A -1 left over would mean a month between the first and the last plan year with no plan.
static_assert(std::ranges::none_of(kPlanDesMonats, [](std::int8_t i) { return i < 0; }),
              "every month of the years with plans has one");

constexpr auto kNamen = [] {
    std::array<std::string_view, kPlanKalender.size()> namen{};
    // A plain loop: clang 14 cannot take views over libstdc++ 12's arrays.
    for (std::size_t i = 0; i < namen.size(); ++i) namen[i] = kPlanKalender[i].name;
    return namen;
}();

int indexFuer(int year, int month)
{
    if (year < kErstesPlanJahr || year > kLetztesPlanJahr) return -1;
    // Month 0 counts as 1, month 13 as 12.
    const int m = std::clamp(month, 1, 12);
    return kPlanDesMonats[std::size_t((year - kErstesPlanJahr) * 12 + m - 1)];
}

int indexVon(std::string_view name)
{
    // Exact match over the names; "2024" and "1224" stay distinct plans.
    const auto* it = std::ranges::find(kNamen, name);
    return it == kNamen.end() ? -1 : int(it - kNamen.begin());
}

const Bauplan* bauplanVon(int index)
{
    // The index comes from indexFuer or indexVon, so it is either -1 or valid.
    return index < 0 ? nullptr : kModule[std::size_t(index)];
}

}  // namespace

std::string_view planName(int year, int month)
{
    const int i = indexFuer(year, month);
    return i < 0 ? std::string_view{} : kNamen[std::size_t(i)];
}

std::unique_ptr<LxSteuernPlan> createPlan(std::string_view name)
{
    const Bauplan* b = bauplanVon(indexVon(name));
    return b == nullptr ? nullptr : b->erzeugen();
}

std::span<const std::string_view> allPlanNames()
{
    return kNamen;
}

PlanBeitragsgrenzen planBeitragsgrenzen(std::string_view name)
{
    const Bauplan* b = bauplanVon(indexVon(name));
    return b == nullptr ? PlanBeitragsgrenzen{} : b->grenzen;
}

PlanSatz::~PlanSatz()
{
    // The module lives in platz_ by placement new, so only its destructor runs; the storage is not
    // freed.
    if (modul_ != nullptr) modul_->~LxSteuernPlan();
}

LxSteuernPlan* PlanSatz::fuer(int year, int month)
{
    return modul(indexFuer(year, month));
}

LxSteuernPlan* PlanSatz::nachName(std::string_view name)
{
    return modul(indexVon(name));
}

LxSteuernPlan* PlanSatz::modul(int index)
{
    // The same index returns the existing module, its state kept for the follow-up operations; -1
    // matches only while no module exists, and then modul_ is nullptr.
    if (index == index_) return modul_;
    const Bauplan* b = bauplanVon(index);
    if (b == nullptr) return nullptr;
    // The old module is destroyed and the pointer cleared before the new one is built, so a
    // constructor that throws leaves no pointer to a destroyed object.
    if (modul_ != nullptr) {
        modul_->~LxSteuernPlan();
        modul_ = nullptr;
        index_ = -1;
    }
    modul_ = b->bauen(platz_);
    index_ = index;
    return modul_;
}

}  // namespace lx
