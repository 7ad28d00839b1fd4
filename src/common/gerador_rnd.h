#pragma once
// The pseudo-random generator of the old Visual Basic forms run time
// (Rnd / Randomize), reproduced bit for bit: the scrambled columns of the
// quote database and the texts the data service scrambles were made with its
// sequence of draws, so any other generator would make them unreadable.
//
// State: 24 bits. A draw advances it with
//   estado = (estado * 0x43FD43FD + 0xC39EC3) mod 2^24
// and yields u = estado / 2^24 as a single-precision fraction, 0 <= u < 1.
#include <cstdint>

namespace qv {

class GeradorRnd {
 public:
  // The run time's state when a program starts without seeding.
  static constexpr uint32_t kEstadoInicial = 0x50000;

  // Rnd(argumento): a negative argument first resets the state from the bit
  // pattern of the argument as a single-precision number; zero repeats the
  // last draw without advancing; a positive argument (the usual call) draws.
  float Sorteia(float argumento = 1.0f);

  // Randomize(valor): mixes the high 32 bits of the double's bit pattern into
  // bits 8 to 23 of the state, keeping the lowest 8 bits.
  void Randomiza(double valor);

  uint32_t Estado() const { return estado_; }

 private:
  uint32_t estado_ = kEstadoInicial;
};

}  // namespace qv
