/*
 * Each view holds its model by reference and redraws from it in ShowModelState; the batch list and
 * the editor also override Opening. Only the batch list overrides eventFilter, which it uses to
 * turn clicks and arrow keys into model calls.
 */
#pragma once
// The batch windows: the batch list, the batch editor with its Available and Selected
// lists, and the prompt for a new batch's title.

#include "shell/model_dialog.h"

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quenchel {

class DragListWidget;
class GridView;
class TBatchPrintReportsForm;
class TfmBatchTitle;
class TfmEditBatchReports;

class BatchPrintReportsFormView final : public ModelDialog {
  Q_OBJECT

 public:
  BatchPrintReportsFormView(TBatchPrintReportsForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;

  TBatchPrintReportsForm& model_;
  GridView* grid_;
  // Print, Delete and Edit are kept as members because ShowModelState enables and disables them
  // together.
  QPushButton* print_;
  QPushButton* delete_;
  QPushButton* edit_;
};

class EditBatchReportsFormView final : public ModelDialog {
  Q_OBJECT

 public:
  EditBatchReportsFormView(TfmEditBatchReports& model, QWidget* parent = nullptr);

 private:
  void Opening() override;
  void ShowModelState() override;

  TfmEditBatchReports& model_;
  QLineEdit* title_;
  QGroupBox* availableGroup_;
  QGroupBox* selectedGroup_;
  // The two drag lists each accept drops from the other, and ShowModelState rebuilds both.
  DragListWidget* available_;
  DragListWidget* selected_;
};

class BatchTitleFormView final : public ModelDialog {
  Q_OBJECT

 public:
  BatchTitleFormView(TfmBatchTitle& model, QWidget* parent = nullptr);

 private:
  void ShowModelState() override;

  TfmBatchTitle& model_;
  QLineEdit* title_;
  // OK is kept so ShowModelState can follow the model's OKEnabled.
  QPushButton* ok_;
};

}  // namespace quenchel
