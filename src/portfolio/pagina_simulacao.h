#pragma once
// The "Simulação Carteira" page: the ten stock boxes, the precision and the
// short-selling choice, the run (symbols checked on the main database, the
// risk statistics fetched, the weight search on a worker thread that the
// user can cancel) and the report, kept between sessions.
#include "portfolio/menor_risco.h"

#include <QObject>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qv {

struct ServicosCarteira;

class PaginaSimulacao : public QObject {
 public:
  PaginaSimulacao(QFrame* pagina, const ServicosCarteira& servicos);
  ~PaginaSimulacao() override;

  void cmdSimu_Click();
  void cmdCancelaSimu_Click();
  bool Calculando() const { return trabalho_ != nullptr; }

 private:
  struct Trabalho {
    std::atomic<bool> cancela{false};
    std::atomic<bool> pronto{false};
    ResultadoBuscaRisco resultado;
    std::thread linha;
  };
  void Conclui();
  void Encerra();

  const ServicosCarteira& servicos_;
  std::array<QLineEdit*, kAtivosRisco> txtPapel_{};
  QComboBox* cboPrec_ = nullptr;
  QCheckBox* chkSimu_ = nullptr;
  QPushButton* cmdSimu_ = nullptr;
  QPushButton* cmdCancelaSimu_ = nullptr;
  QLabel* lblResult_ = nullptr;
  QLabel* lblCalculando_ = nullptr;
  QTimer* espera_ = nullptr;
  std::unique_ptr<Trabalho> trabalho_;
  // What the running search's report needs.
  std::vector<std::string> simbolos_;
  EstatisticasRisco estatisticas_;
  std::string precisao_;
  std::chrono::steady_clock::time_point inicio_;
};

}  // namespace qv
