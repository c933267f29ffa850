// What the content build makes: one entry per map, in MapID order.
//
// Zone sizes follow from `requiredCounts`: the destination level at which zone z must be unlocked
// is requiredCounts[z - 1], and at that level destinations 0 .. that level are owned. So zone 0 holds
// destinations 0 .. requiredCounts[0], zone 1 the next ones up to requiredCounts[1], and the last
// zone the rest up to destinationCount - 1 (the map's maximum level).
//
// The required counts match the rank table's generated competitors, who are given zone 1 above 6
// destinations and zone 2 above 17 on the first map, and zone 1 above 15 and zone 2 above 38 on the
// second: a competitor's map then never shows more destinations than its open zones hold.

export const kmPerUnit = 25;

export const maps = [
  {
    mapID: 0,
    name: 'United Kingdom',
    isoNumeric: '826',
    geonamesCountry: 'GB',
    // Transverse Mercator about the country's own meridian, as its national grid does.
    centralMeridian: -2,
    centralParallel: 54.5,
    destinationCount: 40,
    requiredCounts: [6, 17],
    start: ['London', 'Luton'],
    // The share of destinations taken as the biggest cities and how far apart those must be; the
    // smallest town that may fill a gap, and how much a filler's size counts against the gap.
    selection: { cityShare: 0.6, citySpacingKm: 38, minPopulation: 5000, fillerWeight: 0.25 },
    // The zones follow one another northwards, from the south-east up to Scotland.
    growth: { direction: [0, 1], weight: 0.5 },
    // Prices in coins: zones 0, 1, 2, and the price of this map (0: the first map is given).
    // Zone 1 opens after about ten minutes of play, zone 2 within the second hour (see
    // balance.mjs for the estimate and the tunables it assumes).
    zonePrices: [0, 1200, 40000],
    mapPrice: 0,
  },
  {
    mapID: 1,
    name: 'Germany',
    isoNumeric: '276',
    geonamesCountry: 'DE',
    centralMeridian: 10.5,
    centralParallel: 51.2,
    destinationCount: 66,
    requiredCounts: [15, 38],
    start: ['Berlin', 'Brandenburg'],
    selection: { cityShare: 0.6, citySpacingKm: 38, minPopulation: 15000, fillerWeight: 0.25 },
    // From Berlin the zones follow one another to the south-west.
    growth: { direction: [-0.8, -0.6], weight: 0.5 },
    // Bought after about three hours, when the first map has long been complete. The first map's
    // airplanes go on earning here, so the zones cost far more than the map itself.
    zonePrices: [0, 150000000, 1500000000],
    mapPrice: 25000000,
  },
];

// GeoNames' own name is kept unless a shorter everyday form reads better on a small label.
export const nameOverrides = {
  'Frankfurt am Main': 'Frankfurt',
  // Its river tells it apart from the bigger Frankfurt.
  'Frankfurt (Oder)': 'Frankfurt (Oder)',
  'Ludwigshafen am Rhein': 'Ludwigshafen',
  'Kingston upon Hull': 'Hull',
  'Newcastle upon Tyne': 'Newcastle',
  'Stoke-on-Trent': 'Stoke',
  'Southend-on-Sea': 'Southend',
  'Brandenburg an der Havel': 'Brandenburg',
  'Berwick-Upon-Tweed': 'Berwick',
  // GeoNames gives this one city its English name; the map writes every German town in German.
  'Munich': 'München',
};

// GeoNames entries that are parts of a bigger town or not towns at all.
export const excludedPlaces = new Set(['Saint Peters', 'Archway', 'Bochum-Hordel', 'Marienthal', 'Neue Neustadt']);

// Populated-place kinds that stand for a town of their own (GeoNames feature codes).
export const townFeatureCodes = new Set(['PPL', 'PPLA', 'PPLA2', 'PPLA3', 'PPLA4', 'PPLC', 'PPLG']);

// Islands and islets smaller than this (square world units) are left off the map.
export const minIslandArea = 0.06;

// Douglas-Peucker tolerance for every outline, in world units (0.04 is about 1.2 km).
export const simplifyTolerance = 0.04;

// Two areas count as neighbours when they touch or a strait narrower than this parts them.
export const neighbourGap = 1.2;
