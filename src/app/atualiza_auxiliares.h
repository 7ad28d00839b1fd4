#pragma once
// The refresh of the maker's auxiliary programs when the service grants an
// access: eight programs of the program folder, one after another, each
// installed when missing or older than the version the service announces,
// its running copy closed first where a running copy would hold the old
// program, and its version recorded only after a verified install.
//
// What to install is decided by PlanejaAuxiliares from the recorded and
// announced versions and the session (plain values, so each rule is tested
// on its own); AtualizaAuxiliares carries the plan out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace qv {

class ControleInet;
class Dialogos;
class EscolhaOperacao;

// The order-book program's version number: the first three characters of
// the version without its dots, as a whole number (2.5.1 gives 25, 2.10.4
// gives 21); none when they are not one (the empty text included).
std::optional<int> NumeroVersaoLivro(std::string_view versao);

struct SituacaoAuxiliares {
  bool soMLP = false, cloud = false, modoBroker = false;
  int numJanela = 1;
  // Announced by the service in the access reply.
  std::string tZQBook, tDDE, tRZQ, tZQOP, tZQfeeder;
  // Recorded in the settings store by earlier installs.
  std::string vZQBook, vDDE, vRZQ, vZQOP, vZQFeeder, vAviso;
  // Present in the program folder.
  bool temZQBook = false, temZQInternet = false, temZQOP = false, temZQAviso = false, temFZQN = false;
};

struct PassoAuxiliar {
  bool instala = false;
  bool fechaAntes = false;  // the running copy is ended before the download
};

struct PlanoAuxiliares {
  PassoAuxiliar livro, internet, dde, roteador, zqop, aviso, feeder, fechamento;
};

PlanoAuxiliares PlanejaAuxiliares(const SituacaoAuxiliares& s);

// The situation of this process: the session, the settings store and the
// program folder.
SituacaoAuxiliares SituacaoDoProcesso();

struct ResultadoAuxiliares {
  bool zqBookInstalado = false;  // installed now: started at the end of the access
  bool usaRobo = false;          // the user chose robots in the chooser
};

// Carries the plan out, each step ignoring its own failure; the programs are
// fetched through `inet`. `dono` owns the chooser; `avanca` moves the access
// window's progress by the given amount.
ResultadoAuxiliares AtualizaAuxiliares(EscolhaOperacao& escolha, ControleInet& inet, QWidget* dono,
                                       const std::function<void(double)>& avanca);

}  // namespace qv
