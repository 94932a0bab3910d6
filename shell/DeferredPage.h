// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A notebook page whose content is made when it is first shown (or first
// asked for), so that a feature the learner may never open costs nothing at
// start.

#include <QWidget>

#include <functional>

class DeferredPage : public QWidget {
    Q_OBJECT
public:
    explicit DeferredPage(std::function<QWidget*()> make, QWidget* parent = nullptr);

    // The content, made now if it was not yet.
    QWidget* content();
    bool made() const { return content_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QWidget*()> make_;
    QWidget* content_ = nullptr;
};
