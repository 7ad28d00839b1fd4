#pragma once
// What a strategy slot's study hands to the signal pass at each bar, for
// one set of its parameters, computed over a whole series with no window.
// A run computes each slot's readings once per symbol and distinct
// parameter set and replays them into the pass of every job that uses them.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "chart/carga/serie_barras.h"
#include "chart/pintura/sinais_estrategia.h"
#include "strategy/corridas/uma_vez.h"

namespace qv {

// One bar's reading: `marca` false when the study hands nothing at that bar
// (no value yet); preco is the study's price (0 = the bar's close).
// `herdaPreco`: the study hands the price in force instead, as a painter
// that keeps one price across bars hands it, with whatever the pass made of
// it at the study's previous mark (0 before the first).
// `segueLado`: the study hands the side the study's position is on after
// the pass (a buy while bought, a sell while sold, nothing when flat).
struct LeituraBarra {
  bool marca = false;
  bool herdaPreco = false;
  bool segueLado = false;
  TipoSinalBarra tipo = TipoSinalBarra::Zera;
  double preco = 0;
};

// What the jobs of one symbol share of the sources' work below the
// readings: a study's series for one value of one parameter (an average of
// one period), which many sets of a grid use though their readings differ.
// Made by the first job that asks, then only read; safe from several
// threads.
class SeriesPartilhadas {
 public:
  // The series `chave` of source `fonte`, made by `faz(std::vector<double>&)`
  // the first time it is asked for.
  // Every job asks for its series here: one already made is found under a
  // shared lock, so the jobs of many threads do not queue for it.
  template <class Faz>
  const std::vector<double>& Serie(const void* fonte, int chave, Faz&& faz) {
    Entrada& e = DaChave(fonte, chave);
    e.feito.Faz([&] { faz(e.serie); });
    return e.serie;
  }
  // The same made ahead of the jobs: made here when nobody is making it,
  // left to the thread that is; never waits.
  template <class Faz>
  void Prepara(const void* fonte, int chave, Faz&& faz) {
    Entrada& e = DaChave(fonte, chave);
    e.feito.FazSeLivre([&] { faz(e.serie); });
  }

 private:
  struct Entrada {
    UmaVez feito;
    std::vector<double> serie;
  };
  Entrada& DaChave(const void* fonte, int chave) {
    {
      TravaPartilhadaGirando(m_);
      std::shared_lock<std::shared_mutex> leitura(m_, std::adopt_lock);
      auto it = series_.find({fonte, chave});
      if (it != series_.end()) return *it->second;
    }
    TravaGirando(m_);
    std::lock_guard<std::shared_mutex> trava(m_, std::adopt_lock);
    std::unique_ptr<Entrada>& u = series_[{fonte, chave}];
    if (!u) u = std::make_unique<Entrada>();
    return *u;
  }
  std::shared_mutex m_;
  std::map<std::pair<const void*, int>, std::unique_ptr<Entrada>> series_;
};

// What a study that reacts to the pass reaches of a job's pass while it
// walks the bars itself: the three routines for its pane with the position
// the pass keeps for it, its own entry price for the stops, the stop-exit
// flag every study shares, and the strategy's date window.
class PasseDoEstudo {
 public:
  virtual ~PasseDoEstudo() = default;
  // One reading at a bar; preco as the routines take it (0 = the close).
  virtual void Marca(TipoSinalBarra tipo, int barra, double preco) = 0;
  virtual void RegistraEntrada(double preco) = 0;
  virtual bool Comprado() const = 0;
  virtual bool Vendido() const = 0;
  virtual bool& SaidaStop() = 0;
  // The strategy's side (0 bought, 1 sold), its slot counts per side and
  // its dates (yyyymmdd, both included; `booData` false: no window).
  virtual int CV() const = 0;
  virtual int SlotsCompra() const = 0;
  virtual int SlotsVenda() const = 0;
  virtual bool booData() const = 0;
  virtual int DataEst() const = 0;
  virtual int DataEstF() const = 0;
};

class FonteLeituras {
 public:
  virtual ~FonteLeituras() = default;
  // A study whose readings depend on what the pass made of its earlier ones
  // (its position, a stop exit) walks the bars itself against the job's
  // pass instead of handing readings ahead: true for such a study.
  virtual bool ReageAoPasse() const { return false; }
  virtual void Percorre(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                        PasseDoEstudo& passe) const {
    (void)serie, (void)parametros, (void)passe;
  }
  // The study registers nothing off the daily period (it reads weeks from
  // daily bars): a symbol on another period gets no reading of it.
  virtual bool SoNoDiario() const { return false; }
  // Readings for bars 0..n of the series (entry 0 never marks). The same
  // parameters over the same series give the same readings.
  virtual void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                        std::vector<LeituraBarra>& saida) const = 0;
  // The same, taking from `partilhadas` (the series' symbol's) what other
  // sets share; a source with nothing to share reads as above.
  virtual void LeiturasPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                   std::vector<LeituraBarra>& saida, SeriesPartilhadas& partilhadas) const {
    (void)partilhadas;
    Leituras(serie, parametros, saida);
  }
  // Makes into `partilhadas` what the readings of these parameters share
  // with other sets, ahead of the jobs (the symbol's preparation calls it
  // for every set of the grid), so that no job waits for another to make
  // it. Nothing for a source with nothing to share.
  virtual void PreparaPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                  SeriesPartilhadas& partilhadas) const {
    (void)serie, (void)parametros, (void)partilhadas;
  }
  // The same readings one byte a bar, for a source whose readings never
  // carry a price of their own (0), never inherit one and never follow the
  // side: kSemLeitura where nothing is handed, else the TipoSinalBarra. A
  // job then walks a table a sixteenth of the size. False: the source has
  // no such form (`saida` untouched).
  static constexpr uint8_t kSemLeitura = 0xFF;
  virtual bool LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                std::vector<uint8_t>& saida, SeriesPartilhadas& partilhadas) const {
    (void)serie, (void)parametros, (void)saida, (void)partilhadas;
    return false;
  }
};

// Two simple moving averages of the close, periods parameters 1 and 2:
// bought while average 1 is above average 2, sold while below, flat when
// they are equal; nothing handed before both have a value. Periods below 1
// hand nothing at all.
class CruzamentoMedias : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
  // Each average made once per symbol and period.
  void LeiturasPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                           std::vector<LeituraBarra>& saida, SeriesPartilhadas& partilhadas) const override;
  bool LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                        std::vector<uint8_t>& saida, SeriesPartilhadas& partilhadas) const override;
  void PreparaPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                          SeriesPartilhadas& partilhadas) const override;

 private:
  // The two shared averages of the set; false when either cannot be made.
  // soPrepara: the averages nobody is making are made, none is waited for
  // (and then m1, m2 are left null).
  bool Medias(const SerieBarras& serie, int p1, int p2, SeriesPartilhadas& partilhadas, bool soPrepara,
              const std::vector<double>*& m1, const std::vector<double>*& m2) const;
};

}  // namespace qv
