#pragma once

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Frontend::Sdl {

// Blends of four ARGB pixels at a time onto opaque ones, exactly as LayerRasterizer::OntoOpaque
// blends one (x / 255 rounded the same way), for the loops that fill and copy onto the frame.
struct PixelLanes {
#ifdef __SSE2__
    // x / 255 rounded, per 16-bit lane, for x up to 255 * 255 + 255.
    static __m128i Divide255(__m128i x) {
        x = _mm_add_epi16(x, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    }

    // Two pixels, their channels in 16-bit lanes, onto two opaque ones, scaling the over pixels'
    // alpha by `fade` (all lanes alike) first unless `faded` is false.
    template <bool faded>
    static __m128i OntoOpaque(__m128i over, __m128i under, __m128i fade) {
        __m128i weight =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        if constexpr (faded) weight = Divide255(_mm_mullo_epi16(weight, fade));
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), weight);
        return Divide255(_mm_add_epi16(_mm_mullo_epi16(over, weight), _mm_mullo_epi16(under, rest)));
    }

    // Four pixels (ARGB in 8-bit lanes) onto four opaque ones; the results are opaque.
    template <bool faded>
    static __m128i FourOntoOpaque(__m128i over, __m128i under, __m128i fade) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = OntoOpaque<faded>(_mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi8(under, zero), fade);
        const __m128i high = OntoOpaque<faded>(_mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(under, zero), fade);
        return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    }
#endif

    // The translucent `colour` (ARGB) onto the opaque `row`'s first `count` pixels, four at a time.
    // Gives how many it did; the caller does the rest.
    static int ColourOntoOpaque(uint32_t* row, int count, uint32_t colour) {
#ifdef __SSE2__
        const __m128i over = _mm_set1_epi32(static_cast<int>(colour)), zero = _mm_setzero_si128();
        const int fours = count / 4 * 4;
        for (int x = 0; x < fours; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, FourOntoOpaque<false>(over, _mm_loadu_si128(at), zero));
        }
        return fours;
#else
        (void)row, (void)count, (void)colour;
        return 0;
#endif
    }

    // `colour` (RGB) at alphas that run in a line, `alpha` at the first pixel and `step` more at each
    // next (16 bits of fraction, clamped to 0..255 when used), onto the opaque `row`'s first
    // `count` pixels, four at a time while the values fit 32 bits. Gives how many it did: the caller
    // does the rest, its alpha at `alpha + done * step`.
    static int FadeOntoOpaque(uint32_t* row, int count, int64_t alpha, int64_t step, uint32_t colour) {
#ifdef __SSE2__
        constexpr int64_t kFits = (int64_t{1} << 31) - 1;
        const int fours = count / 4 * 4;
        const auto fits = [](int64_t value) { return value >= -kFits && value <= kFits; };
        if (fours == 0 || !fits(alpha) || !fits(alpha + step * fours) || !fits(step * 4)) return 0;
        const auto lane = [&](int k) { return static_cast<int>(alpha + step * k); };
        __m128i alphas = _mm_set_epi32(lane(3), lane(2), lane(1), lane(0));
        const __m128i stepFour = _mm_set1_epi32(static_cast<int>(step * 4));
        const __m128i zero = _mm_setzero_si128(), most = _mm_set1_epi16(255);
        const __m128i rgb = _mm_set1_epi32(static_cast<int>(colour & 0xFFFFFFu));
        for (int x = 0; x < fours; x += 4, alphas = _mm_add_epi32(alphas, stepFour)) {
            // The whole part, clamped: every value fits 16 bits once shifted.
            const __m128i whole = _mm_srai_epi32(alphas, 16);
            const __m128i bytes = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(whole, whole), zero), most);
            const __m128i over = _mm_or_si128(_mm_slli_epi32(_mm_unpacklo_epi16(bytes, zero), 24), rgb);
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, FourOntoOpaque<false>(over, _mm_loadu_si128(at), zero));
        }
        return fours;
#else
        (void)row, (void)count, (void)alpha, (void)step, (void)colour;
        return 0;
#endif
    }
};

}  // namespace Frontend::Sdl
