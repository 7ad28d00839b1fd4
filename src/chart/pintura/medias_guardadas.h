#pragma once
// The price pane's averages of the last paint, kept while the closes they
// come from stay the same. The averages run over the whole series, and most
// repaints (a scroll, a resize, another study ticked) change no close; a new
// bar or an edited one (the live quote rewrites the newest) changes them,
// and every average is computed again.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qv {

class MediasGuardadas {
 public:
  // What an average was computed with: its kind, period, first and last bar
  // and the factor of the simple kind (1 for the exponential one).
  struct Chave {
    bool simples = true;
    int periodo = 0, inicio = 0, ultima = 0;
    double fator = 1;
  };

  // Forgets every kept average unless `fech` holds the closes they were
  // computed from, bit for bit. Where only closes from some bar on changed
  // (the live quote rewrites the newest), each is kept to be brought up to
  // date through PorRenovar instead.
  void Confere(std::span<const double> fech);
  // The same for the closes of a series whose contents carry stamp `selo`
  // (SerieBarras::Selo): closes of the stamp last seen here are those
  // compared then, and are not compared again. Many runs over one series
  // (an optimisation's sets) compare its closes once.
  void Confere(uint64_t selo, std::span<const double> fech);
  // The kept average of this key, or null.
  const std::vector<double>* Procura(const Chave& chave) const;
  // The kept average of this key that closes from bar `desde` on have
  // outdated, the caller's to bring up to date before the next Procura
  // (a holder it was lent to keeps the old values); null when none.
  std::vector<double>* PorRenovar(const Chave& chave, int& desde);
  // The same average lent for as long as the holder keeps it: a later
  // Confere or Guarda that forgets it does not take it from the holder.
  std::shared_ptr<const std::vector<double>> Empresta(const Chave& chave) const;
  // Room for the average of this key, `tamanho` values, to be filled by the
  // caller before the next Procura.
  std::vector<double>& Guarda(const Chave& chave, size_t tamanho);

 private:
  struct Media {
    Chave chave;
    std::shared_ptr<std::vector<double>> valores;
    int renovaDe = -1;  // first bar whose close changed since; -1 while current
  };
  void Esquece();
  std::vector<double> fech_;
  uint64_t selo_ = 0;  // the stamp fech_ was last found under (0 none)
  std::vector<Media> medias_;
  std::vector<std::shared_ptr<std::vector<double>>> livres_;  // forgotten rooms no holder shares
};

}  // namespace qv
