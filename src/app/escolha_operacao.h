#pragma once
// The question the refresh of the auxiliary programs asks after the first
// installation of the order-book program: trade by hand or with robots. The
// chooser window lives with the trading windows, which register it; the
// access window only reads the answer.
class QWidget;

namespace qv {

class EscolhaOperacao {
 public:
  static constexpr const char* kNomeServico = "escolha da operação";
  virtual ~EscolhaOperacao() = default;
  // Shows the chooser modally over `dono`; true when the user chose robots
  // and accepted their terms of use.
  virtual bool EscolheRobos(QWidget* dono) = 0;
};

}  // namespace qv
